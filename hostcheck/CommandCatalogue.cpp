// catalog and catalog-object: the host's own catalogues, as the plug-in sees
// them through GetAnotherCatalogInfo and GetAnotherCatalogObject.
#include <cstring>
#include <vector>

#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/HostExports.h"

namespace {

// Larger than any record the host serves.
constexpr int32_t kRecordBufferBytes = 256;
constexpr size_t kGuardBytes = 8;

}  // namespace

int RunCatalogCommand(CommandContext& context) {
    const std::string& code = context.arguments[0];
    CatalogInfo info = {};
    if (!GetAnotherCatalogInfo(code.c_str(), &info)) {
        PrintField("present", "no");
        return 0;
    }
    PrintField("present", "yes");
    PrintField("catalog-info", HexBytes(&info, sizeof info));
    PrintField("count", std::to_string(info.starCount));
    for (int32_t number = 1; number <= info.starCount; ++number) {
        unsigned char record[kRecordBufferBytes] = {};
        const int32_t size =
            GetAnotherCatalogObject(code.c_str(), number, record, sizeof record);
        PrintField(("record " + std::to_string(number)).c_str(),
                   size > 0 ? HexBytes(record, size_t(size)) : "missing");
    }
    return 0;
}

int RunCatalogObjectCommand(CommandContext& context) {
    const std::string& code = context.arguments[0];
    const int32_t number = IntegerArgument(context.arguments[1]);
    const int32_t size = IntegerArgument(context.arguments[2]);
    if (size > 4096) throw UsageError("SIZE above 4096");

    // The buffer is filled with 0xCC and followed by guard bytes, so the
    // output shows every byte the host wrote, inside the size or beyond it.
    std::vector<unsigned char> buffer(size_t(size > 0 ? size : 0) + kGuardBytes, 0xCC);
    const int32_t result = GetAnotherCatalogObject(code.c_str(), number, buffer.data(), size);
    PrintField("result", std::to_string(result));
    PrintField("buffer", HexBytes(buffer.data(), buffer.size()));
    return 0;
}
