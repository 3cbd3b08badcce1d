// What the plug-in does once, when the host process loads it, and the
// identity record it reports from then on.
#include <algorithm>
#include <cstring>

#include "plugin/Plugin.h"

void StartPlugin(Plugin& plugin, const StringLoader& loadString) {
    // The language follows the last character of the host's version text. The
    // buffer holds 7 characters and a zero; a host that reports a longer text
    // than it could write is taken at its capacity.
    char version[8] = {};
    int32_t length = plugin.host.GetTavorlinVersion(version, 7);
    if (length < 0) length = 0;
    if (length > 7) length = 7;
    LoadPluginTexts(plugin.texts, IsRussianVersion(version, length), loadString);

    plugin.decimalSeparator = plugin.platform.DefaultDecimalSeparator();
}

CatalogInfo PackCatalogInfo(const Plugin& plugin, int32_t starCount, bool loaded) {
    CatalogInfo info;
    std::memset(&info, 0, sizeof info);
    std::memcpy(info.catalogCode, kCatalogCode, sizeof info.catalogCode);
    // The display name keeps its terminator: a longer text is cut at 30.
    const char* name = plugin.texts.Get(textCatalogName);
    const size_t nameLength = std::min(std::strlen(name), sizeof info.displayName - 1);
    std::memcpy(info.displayName, name, nameLength);
    std::memcpy(info.versionText, kCatalogVersionText, sizeof info.versionText);
    info.twoSpaces[0] = ' ';
    info.twoSpaces[1] = ' ';
    info.starCount = starCount;
    info.byte47 = 1;
    info.riseSetValue = kCatalogRiseSetValue;
    info.byte57 = 123;
    info.loaded = loaded ? 1 : 0;
    return info;
}
