#pragma once
// The plug-in frame: the two seams every subsystem works through, the texts
// chosen at start-up and the locale's decimal separator. Each subsystem keeps
// its own state beside it (catalog/CatalogStore.h, chart/ChartState.h,
// info/RiseSet.h, dialogs/SearchState.h). The DLL holds exactly one of each
// (DllMainWindows.cpp, ModuleState.h); tests make their own with fake hosts
// and platforms.
#include <cstdint>

#include "plugin/HostRecords.h"
#include "plugin/HostServices.h"
#include "plugin/Platform.h"
#include "plugin/PluginTexts.h"

using RunCallbackFn = void(BSC_STDCALL*)(int32_t first, int32_t last);
// Non-zero: first and last hold the next range to draw.
using RangeCallbackFn = uint8_t(BSC_STDCALL*)(int32_t* first, int32_t* last);

// The catalogue's identity, fixed: the code the host knows it by and its version.
constexpr char kCatalogCode[6] = "BSC5P";
constexpr char kCatalogVersionText[4] = "1.2";
// The record's value that the host's rising/setting dialog is handed.
constexpr double kCatalogRiseSetValue = 0.0;

struct Plugin {
    Plugin(HostServices& hostServices, Platform& platformServices)
        : host(hostServices), platform(platformServices) {}

    HostServices& host;
    Platform& platform;

    PluginTexts texts;
    char decimalSeparator = '.';  // of the system's default locale
};

// Start-up: language, texts, decimal separator.
void StartPlugin(Plugin& plugin, const StringLoader& loadString);

// The 60-byte identity record as the host reads it: the fixed identity, the
// display name in the language of start-up, and the catalogue store's star
// count and loaded flag.
CatalogInfo PackCatalogInfo(const Plugin& plugin, int32_t starCount, bool loaded);
