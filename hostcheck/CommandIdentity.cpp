// identity: the plug-in's CatalogInfo as raw bytes and decoded.
#include <cstring>

#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

// Has the plug-in fill an oversized buffer, copies the record out and prints it as hex and then by
// field, without calling InitCatalog first.
int RunIdentityCommand(CommandContext& context) {
    auto getCatalogInfo = context.Plugin().GetCatalogInfo();

    // Guard bytes behind the record show a plug-in that writes past 60 bytes.
    unsigned char buffer[sizeof(CatalogInfo) + 4];
    // Record bytes the plug-in leaves unwritten keep this fill value too and show up in the hex
    // dump.
    std::memset(buffer, 0xCC, sizeof buffer);
    getCatalogInfo(reinterpret_cast<CatalogInfo*>(buffer));
    CatalogInfo info;
    std::memcpy(&info, buffer, sizeof info);

    PrintField("catalog-info", HexBytes(&info, sizeof info));
    // Offsets 60 to 63 are the guard only while sizeof(CatalogInfo) is 60, so they must move with
    // it.
    PrintField("guard", buffer[60] == 0xCC && buffer[61] == 0xCC && buffer[62] == 0xCC &&
                                buffer[63] == 0xCC
                            ? "intact"
                            : "overwritten");
    PrintField("code", FieldText(info.catalogCode, sizeof info.catalogCode));
    PrintPluginText("display-name", FieldText(info.displayName, sizeof info.displayName));
    PrintField("version", FieldText(info.versionText, sizeof info.versionText));
    PrintField("star-count", std::to_string(info.starCount));
    PrintField("loaded", std::to_string(info.loaded));
    return 0;
}
