// What the plug-in does once, when the host process loads it.
#include <algorithm>
#include <cstring>

#include "plugin/Plugin.h"

namespace {

void InitialCatalogInfo(CatalogInfo& info) {
    std::memset(&info, 0, sizeof info);
    std::memcpy(info.catalogCode, "BSC5P", 6);
    std::memcpy(info.versionText, "1.2", 4);
    info.twoSpaces[0] = ' ';
    info.twoSpaces[1] = ' ';
    info.byte47 = 1;
    info.byte57 = 123;
}

}  // namespace

void StartPlugin(Plugin& plugin, const StringLoader& loadString) {
    InitialCatalogInfo(plugin.catalogInfo);

    // The language follows the last character of the host's version text. The
    // buffer holds 7 characters and a zero; a host that reports a longer text
    // than it could write is taken at its capacity.
    char version[8] = {};
    int32_t length = plugin.host.GetTavorlinVersion(version, 7);
    if (length < 0) length = 0;
    if (length > 7) length = 7;
    LoadPluginTexts(plugin.texts, IsRussianVersion(version, length), loadString);

    // The display name keeps its terminator: a longer text is cut at 30.
    const char* name = plugin.texts.Get(textCatalogName);
    const size_t nameLength = std::min(std::strlen(name), sizeof plugin.catalogInfo.displayName - 1);
    std::memcpy(plugin.catalogInfo.displayName, name, nameLength);

    plugin.decimalSeparator = plugin.platform.DefaultDecimalSeparator();
}

void GetCatalogInfo(const Plugin& plugin, void* info) {
    std::memcpy(info, &plugin.catalogInfo, sizeof plugin.catalogInfo);
}
