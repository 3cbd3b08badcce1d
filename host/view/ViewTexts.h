#pragma once
// The sky window's own vocabulary: menus, the side panel's hints and
// status, the key list, dialog captions and labels. Wide strings, so the
// Russian texts show whatever the system's ANSI code page. "&" marks the
// access key; "\t" leads the accelerator shown at the right of an item. Each
// language's table is in host/HostTexts.cpp, beside the chart's texts.
#include <cstddef>
#include <cstdint>

// One line of the key list: the keys, and what they do.
struct KeyHelp {
    const wchar_t* keys;
    const wchar_t* action;
};
constexpr size_t kKeyHelpLines = 16;

struct ViewTexts {
    const wchar_t* menuFile;
    const wchar_t* menuSavePng;
    const wchar_t* menuExit;
    const wchar_t* menuStar;
    const wchar_t* menuFind;      // without the plug-in's caption
    const wchar_t* menuFindVerb;  // before the plug-in's caption
    const wchar_t* menuRiseSet;   // without the plug-in's command text
    const wchar_t* menuDetail;
    const wchar_t* menuChart;
    const wchar_t* menuZoomIn;
    const wchar_t* menuZoomOut;
    const wchar_t* menuDate;
    const wchar_t* menuOptions;
    const wchar_t* menuHelp;
    const wchar_t* menuKeys;

    const wchar_t* panelNothingSelected;
    const wchar_t* panelHint;
    const wchar_t* keysCaption;
    KeyHelp keyList[kKeyHelpLines];
    const wchar_t* pngFilter;  // pairs of zero-terminated texts, ending in two zeros

    const wchar_t* dateCaption;
    const wchar_t* dateLabel;
    const wchar_t* dateInvalid;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* close;

    const wchar_t* riseSetCaption;
    const wchar_t* riseSetDate;
    const wchar_t* riseSetObserver;
    const wchar_t* riseSetRise;
    const wchar_t* riseSetTransit;
    const wchar_t* riseSetSet;
    const wchar_t* riseSetAlwaysAbove;
    const wchar_t* riseSetNeverRises;
    const wchar_t* riseSetZone;
    // The observer's latitude and longitude: "51.4769° N", "0.0000° E".
    const wchar_t* north;
    const wchar_t* south;
    const wchar_t* east;
    const wchar_t* west;
    // After a time of the day that comes before the day's rising: that
    // passage began with the rising of the day before (%ls: its date).
    const wchar_t* riseSetAfterRisingOn;

    const wchar_t* detailCaption;
    // The panel's status, swprintf patterns of numbers already written
    // (%ls): field, limit and label magnitudes; RA and Dec in degrees.
    const wchar_t* statusField;
    const wchar_t* statusCentre;
    const wchar_t* saveFailed;
    const wchar_t* noStarSelected;
};

// English, or Russian when the host's version text says so.
const ViewTexts& TheViewTexts();
