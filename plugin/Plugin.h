#pragma once
// The plug-in's module state, as its contract with the host keeps it, and the
// two seams it works through. The DLL holds exactly one (DllMainWindows.cpp); tests
// make their own with fake hosts and platforms.
#include <cstdint>

#include "catalog/StarTable.h"
#include "plugin/HostRecords.h"
#include "plugin/HostServices.h"
#include "plugin/Platform.h"
#include "plugin/PluginTexts.h"

using RunCallbackFn = void(BSC_STDCALL*)(int32_t first, int32_t last);
// Non-zero: first and last hold the next range to draw.
using RangeCallbackFn = uint8_t(BSC_STDCALL*)(int32_t* first, int32_t* last);

struct DetailWindow {
    double raFrom = 0, raTo = 0, decFrom = 0, decTo = 0;  // degrees
};

// Criteria of the star search, set by the dialog's Find handler.
struct SearchRequest {
    uint8_t searchMode = 0;  // 0 HR number, 1 Flamsteed, 2 Bayer
    uint16_t hrNumber = 0;
    uint8_t constellation = 0;
    uint8_t flamsteedNumber = 0;
    char bayerLetter = 0;
    char bayerIndex = ' ';
    bool serpensBothParts = false;
};

struct Plugin {
    Plugin(HostServices& hostServices, Platform& platformServices)
        : host(hostServices), platform(platformServices) {}

    HostServices& host;
    Platform& platform;

    CatalogInfo catalogInfo = {};
    PluginTexts texts;
    char decimalSeparator = '.';  // of the system's default locale

    StarTable table;
    bool starColoursEnabled = false;

    CommonParams commonParams = {};  // the copy of the last calculation pass
    int32_t epochYears = 0;
    DetailWindow detailWindow;
    bool detailMode = false;
    bool colourDisplay = false;

    int32_t riseSetStar = 0;
    ConstellationRecord constellationRecord = {};  // last "CNAME" record fetched

    SearchRequest searchRequest;
    int32_t serpensSecondIndex = -1;
};

// Start-up: language, texts, identity record, decimal separator.
void StartPlugin(Plugin& plugin, const StringLoader& loadString);
// Copies the 60 bytes of CatalogInfo.
void GetCatalogInfo(const Plugin& plugin, void* info);
