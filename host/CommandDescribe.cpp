// describe: a star's description from GetObjectStrings, as a person reads
// it: one line each, Greek letters as Greek letters, in UTF-8.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "host/CatalogSteps.h"
#include "host/DescriptionReading.h"
#include "host/HostCommands.h"
#include "host/StarLookup.h"
#include "host/UserCommands.h"
#include "plugin/PluginExports.h"

namespace {

// Larger than any description the plug-in writes.
constexpr int32_t kDescriptionBytes = 1024;

int RunDescribeCommand(CommandContext& context, const StarChoice& star) {
    auto getObjectStrings = context.Plugin().GetObjectStrings();
    InitCatalogForCommand(context);
    CalculateForCommand(context);
    const int32_t index = FindStarIndex(context, star);
    // Two buffers of different fillings: the text is as long as the bytes
    // that come out equal in both.
    std::vector<char> first(kDescriptionBytes, char(0xCC)), second(kDescriptionBytes, 0x33);
    if (getObjectStrings(index, first.data(), kDescriptionBytes) < 1 ||
        getObjectStrings(index, second.data(), kDescriptionBytes) < 1)
        throw std::runtime_error("the plug-in gave no description of star " +
                                 std::to_string(index));
    size_t length = 0;
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] == second[i]) length = i + 1;
    for (const std::string& line : ReadableDescriptionLines(std::string(first.data(), length)))
        std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace

void AddDescribeCommand(HostCommandLine& commandLine) {
    auto star = std::make_shared<StarChoice>();
    CLI::App& command = commandLine.AddCommand(
        "describe", "describe a star: designations, position, magnitude, spectrum, colour",
        [star](CommandContext& context) { return RunDescribeCommand(context, *star); });
    AddStarChoice(command, *star);
    // The description is the catalogue's J2000 record: the chart's date and
    // names change nothing in it.
}
