#pragma once
// The sky window's own vocabulary, in the host's two languages: menus,
// dialog captions and labels, the side panel's hints. Wide strings, so the
// Russian texts show whatever the system's ANSI code page. "&" marks the
// access key; "\t" leads the accelerator shown at the right of an item.
#include <cstdint>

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
    const wchar_t* keysText;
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

    const wchar_t* detailCaption;
    const wchar_t* statusField;   // printf pattern: field, limit, label
    const wchar_t* saveFailed;
    const wchar_t* noStarSelected;
};

// English, or Russian when the host's version text says so.
const ViewTexts& TheViewTexts();
