#pragma once
// The sixteen localised texts and the two dialog names, fixed at start-up.
#include <cstdint>
#include <functional>

#include "resources/DialogIds.h"

constexpr int kPluginTextCount = 16;
constexpr int kPluginTextBuffer = 80;  // so a text holds at most 79 characters

// Slots 1..16; the string id is the language base (200 or 300) plus the slot.
enum PluginTextSlot : int {
    textCatalogName = 1,
    textCannotOpenFile,
    textError,
    textStar,
    textEquatorialCoordinates,
    textParallaxFormat,
    textSpectrum,
    textBinary,
    textSpectroscopicBinary,
    textSearchItem,
    textStarAbsent,
    textInvalidNumber,
    textRisingSetting,
    textHours,
    textMinutes,
    textSeconds,
};

struct PluginTexts {
    bool russian = false;
    char texts[kPluginTextCount + 1][kPluginTextBuffer] = {};  // [0] unused
    const char* searchDialogName = IDD_SEARCH_ENGLISH;
    const char* optionsDialogName = IDD_STAR_COLOURS_ENGLISH;

    const char* Get(PluginTextSlot slot) const { return texts[slot]; }
};

// Fetches string `id` of the library's string table as 8-bit text into
// `buffer` (at most bufferSize - 1 characters and a zero); returns the length,
// 0 when the id is missing. On Windows this is LoadStringA.
using StringLoader = std::function<int(int id, char* buffer, int bufferSize)>;

// The language rule: Russian when the version text's last character is 'R'.
bool IsRussianVersion(const char* versionText, int length);

void LoadPluginTexts(PluginTexts& texts, bool russian, const StringLoader& loadString);
