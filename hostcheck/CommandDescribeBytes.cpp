// describe: a star's description from GetObjectStrings, as the exact bytes
// written and as readable lines.
#include <windows.h>

#include <cstring>
#include <vector>

#include "host/CatalogSteps.h"
#include "host/DescriptionReading.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

namespace {

constexpr int32_t kDefaultSize = 255;
constexpr int32_t kMaxBufferSize = 4096;
constexpr size_t kGuardBytes = 8;

struct Filled {
    int32_t lines = 0;
    std::vector<uint8_t> buffer;  // `size` bytes, then the guard
};

Filled Describe(GetObjectStringsFn getObjectStrings, int32_t index, int32_t size, uint8_t fill) {
    Filled filled;
    filled.buffer.assign(size_t(size) + kGuardBytes, fill);
    filled.lines = getObjectStrings(index, reinterpret_cast<char*>(filled.buffer.data()), size);
    return filled;
}

// The separator that the plug-in's "%0.2f" numbers use: the system locale's,
// which the plug-in reads once as it loads. Under Wine runs in other locales
// can change it while this one runs, so tests compare against this reading,
// taken right after the load.
std::string SystemDecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1)
        return ".";
    return separator;
}

}  // namespace

int RunDescribeBytesCommand(CommandContext& context) {
    const auto& args = context.arguments;
    const int32_t index = IntegerArgument(args[0]);
    const int32_t size = args.size() > 1 ? IntegerArgument(args[1]) : kDefaultSize;
    if (size < 0 || size > kMaxBufferSize) throw UsageError("SIZE out of 0..4096");
    auto getObjectStrings = context.Plugin().GetObjectStrings();
    PrintField("decimal-separator", SystemDecimalSeparator());

    InitCatalogForCommand(context);
    CalculateForCommand(context);
    // The same call into buffers of two different fillings: a byte that comes
    // out equal in both was written by the plug-in, whatever its value, so the
    // written length is exact even when the text holds a filling byte.
    const Filled first = Describe(getObjectStrings, index, size, 0xCC);
    const Filled second = Describe(getObjectStrings, index, size, 0x33);
    size_t written = 0;
    for (size_t i = 0; i < first.buffer.size(); ++i)
        if (first.buffer[i] == second.buffer[i]) written = i + 1;

    PrintField("lines", std::to_string(first.lines));
    if (second.lines != first.lines) PrintField("second-call-lines", std::to_string(second.lines));
    PrintField("guard", written <= size_t(size) ? "intact" : "overwritten");
    const std::string text(reinterpret_cast<const char*>(first.buffer.data()), written);
    PrintField("text", HexBytes(text.data(), text.size()));
    for (const std::string& line : ReadableDescriptionLines(text)) PrintField("line", line);
    return 0;
}
