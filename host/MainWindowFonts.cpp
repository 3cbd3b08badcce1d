// The fonts the plug-in's dialogs are drawn with beyond their own. The search
// dialog shows Greek letters as the Latin keys of the Symbol font, so without
// a font of that name they appear as Latin letters; window frames draw their
// caption buttons with Marlett. Windows always has both. Wine ships its own
// in its data folder, which some Wine packages (Debian's fonts-wine) leave
// unregistered, so the host loads them for itself when the system lacks them.
#include <windows.h>

#include <string>

#include "host/MainWindow.h"

namespace {

struct WineFont {
    const char* face;
    BYTE charSet;
    const char* fileName;  // in Wine's data folder, under fonts
};

const WineFont kDialogFonts[] = {
    {"Symbol", SYMBOL_CHARSET, "symbol.ttf"},
    {"Marlett", SYMBOL_CHARSET, "marlett.ttf"},
};

int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

bool SystemHasFont(const WineFont& wanted) {
    bool found = false;
    HDC screen = GetDC(nullptr);
    if (!screen) return true;  // nothing to draw on; nothing to repair
    LOGFONTA font = {};
    font.lfCharSet = wanted.charSet;
    lstrcpynA(font.lfFaceName, wanted.face, LF_FACESIZE);
    EnumFontFamiliesExA(screen, &font, NoteFamily, LPARAM(&found), 0);
    ReleaseDC(nullptr, screen);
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

void EnsureDialogFonts() {
    const std::string folder = WineDataFolder();
    if (folder.empty()) return;
    for (const WineFont& font : kDialogFonts) {
        if (SystemHasFont(font)) continue;
        // Private to this process, which is where the plug-in draws.
        AddFontResourceExA((folder + "\\fonts\\" + font.fileName).c_str(), FR_PRIVATE,
                           nullptr);
    }
}
