#pragma once
// The words the plug-in and its host both speak: the formatting codes inside
// texts, the Symbol-font keys of the Greek letters, the host's catalogues,
// setting, module and window by name, and the data files' names. Each is
// written here once; the plug-in, the reference host, the tools and the
// benchmarks include this header. Tests keep their own literal copies on
// purpose: they are the independent check of these values.

// Formatting codes inside a text handed to the host. Codes 0 to 4 occur in
// descriptions and labels; 5 and 6 frame a proper name merged into a label.
constexpr char kCodeEndLine = 0;
constexpr char kCodeNormal = 1;
constexpr char kCodeSymbolFont = 2;  // the Greek keys below draw as Greek letters
constexpr char kCodeSuperscriptBegin = 3;
constexpr char kCodeSuperscriptEnd = 4;
constexpr char kCodeNameBegin = 5;
constexpr char kCodeNameEnd = 6;
constexpr char kLastFormattingCode = kCodeNameEnd;  // 1 to 6 switch the style

// The Symbol-font keys of the Greek letters, alpha to omega, as the star
// records store a Bayer letter and the search dialog lists them.
constexpr char kGreekLetterKeys[] = "abgdezhqiklmnxoprstujcyw";
constexpr int kGreekLetterCount = int(sizeof kGreekLetterKeys) - 1;
static_assert(kGreekLetterCount == 24, "alpha to omega");

// The font in which code 2 draws, and the search dialog's letter list.
constexpr const char* kSymbolFontFace = "Symbol";

// The host's catalogues that the plug-in reads by code.
constexpr const char* kConstellationCatalogue = "CNAME";  // ConstellationRecord
constexpr const char* kStarNameCatalogue = "SNAME";       // StarNameRecord
// The code of the second "CNAME" record of Serpens, with its zero byte.
constexpr char kSerpensSecondCode[5] = {'S', 'e', 'r', '2', 0};

// SearchObjDialog's first argument: open the search dialog, or only copy the
// command's text for the host's menu.
constexpr int kSearchActionFind = 0;
constexpr int kSearchActionCaption = 1;

// The star-colour option in the host's settings: "1" or "0".
constexpr const char* kStarColoursSection = "BSC Color";
constexpr const char* kStarColoursKey = "StarColorsEnable";

// The host executable, its main window's class and its one optional service.
constexpr const char* kHostModuleName = "Tavorlin.exe";
constexpr const char* kHostMainWindowClass = "TTavorlinMainForm";
constexpr const char* kOptionalBitDepthService = "GetDrawDeviceBitDepth";

// The data files, opened by bare name in the host's current directory.
constexpr const char* kStarsAFileName = "STARSA.DAT";
constexpr const char* kStarsBFileName = "STARSB.DAT";
