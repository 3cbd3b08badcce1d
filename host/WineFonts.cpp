// The fonts the plug-in's output is drawn with. The search dialog and the
// chart labels show Greek letters as the Latin keys of the Symbol font, so
// without a font of that name they appear as Latin letters; the chart's
// labels use Tahoma; window frames draw their caption buttons with Marlett.
// Windows always has all three. Wine ships its own in its data folder, which
// some Wine packages (Debian's fonts-wine) leave unregistered, so the host
// loads them for itself when the system lacks them.
#include "host/WineFonts.h"

#include <windows.h>

#include <string>

#include "plugin/HostVocabulary.h"
#include "plugin/WindowsHandle.h"

namespace {

struct WineFont {
    const char* face;
    BYTE charSet;
    const char* fileName;  // in Wine's data folder, under fonts
};

const WineFont kWineFonts[] = {
    {kSymbolFontFace, SYMBOL_CHARSET, "symbol.ttf"},
    {"Tahoma", ANSI_CHARSET, "tahoma.ttf"},
    {"Marlett", SYMBOL_CHARSET, "marlett.ttf"},
};

int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

// Asks the font list rather than creating a font: GDI keeps the face it
// matched for a request, which would hide a font registered afterwards. A
// memory device context works without a display too.
bool SystemHasFont(const WineFont& wanted) {
    bool found = false;
    const ScopedDc dc(CreateCompatibleDC(nullptr));
    if (!dc.Valid()) return true;  // nothing to draw on; nothing to repair
    LOGFONTA font = {};
    font.lfCharSet = wanted.charSet;
    lstrcpynA(font.lfFaceName, wanted.face, LF_FACESIZE);
    EnumFontFamiliesExA(dc.Get(), &font, NoteFamily, LPARAM(&found), 0);
    return found;
}

// Wine's data folder, from the variable Wine sets in every process
// ("\??\Z:\usr\share\wine"); empty outside Wine.
std::string WineDataFolder() {
    char value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("WINEDATADIR", value, sizeof value);
    if (length == 0 || length >= sizeof value) return {};
    std::string folder(value, length);
    const std::string ntPrefix = "\\??\\";
    if (folder.compare(0, ntPrefix.size(), ntPrefix) == 0) folder.erase(0, ntPrefix.size());
    return folder;
}

}  // namespace

void RegisterWineFonts() {
    const std::string folder = WineDataFolder();
    if (folder.empty()) return;
    for (const WineFont& font : kWineFonts) {
        if (SystemHasFont(font)) continue;
        // Private to this process, which is where the plug-in draws.
        AddFontResourceExA((folder + "\\fonts\\" + font.fileName).c_str(), FR_PRIVATE,
                           nullptr);
    }
}
