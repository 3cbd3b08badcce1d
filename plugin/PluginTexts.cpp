/*
 * Tells the language from the end of the host's version text, and fills the text table and dialog
 * names for it through the caller's loader.
 */
#include "plugin/PluginTexts.h"

#include <cstring>

bool IsRussianVersion(const char* versionText, int length) {
    return length >= 1 && versionText[length - 1] == 'R';
}

void LoadPluginTexts(PluginTexts& texts, bool russian, const StringLoader& loadString) {
    texts.russian = russian;
    texts.searchDialogName = russian ? IDD_SEARCH_RUSSIAN : IDD_SEARCH_ENGLISH;
    texts.optionsDialogName = russian ? IDD_STAR_COLOURS_RUSSIAN : IDD_STAR_COLOURS_ENGLISH;
    // Slot 4 loads string 304 in Russian, 204 otherwise.
    const int base = russian ? 300 : 200;
    for (int slot = 1; slot <= kPluginTextCount; ++slot) {
        char* text = texts.texts[slot];
        std::memset(text, 0, kPluginTextBuffer);
        // A missing id leaves the slot empty.
        if (loadString(base + slot, text, kPluginTextBuffer) <= 0) text[0] = 0;
        // Keeps the text terminated even if the loader filled all 80 bytes.
        text[kPluginTextBuffer - 1] = 0;
    }
}
