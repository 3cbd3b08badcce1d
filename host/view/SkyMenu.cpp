/*
 * Builds the menu bar and the accelerator table and maps plain key presses to the same command
 * numbers, so that one command handler can serve all three. Menu texts name the shortcuts, but
 * only the accelerator table makes them work, so the two must be changed together.
 */
#include "host/view/SkyMenu.h"

#include <stdexcept>

#include "host/AnsiText.h"
#include "host/HostTexts.h"
#include "host/view/ScopedGdi.h"

namespace {

void Append(HMENU menu, WORD id, const std::wstring& text) {
    AppendMenuW(menu, MF_STRING, id, text.c_str());
}

// "&Find star in ..." from the host's verb and the plug-in's caption.
std::wstring FindItemText(const ViewTexts& texts, const std::string& searchCaption) {
    // The host's text replaces the whole item, since the verb alone would make no sense without
    // the plug-in's caption. Text after the tab is shown in the shortcut column.
    if (searchCaption.empty()) return texts.menuFind;
    return std::wstring(texts.menuFindVerb) + AnsiToWide(searchCaption) + L"...\tCtrl+F";
}

std::wstring RiseSetItemText(const ViewTexts& texts, const std::string& riseSetText) {
    if (riseSetText.empty()) return texts.menuRiseSet;
    return L"&" + AnsiToWide(riseSetText) + L"...\tCtrl+R";
}

}  // namespace

HMENU BuildSkyMenu(const std::string& searchCaption, const std::string& riseSetText) {
    const ViewTexts& texts = TheViewTexts();
    // The guard destroys the bar, along with the popups already attached, if building a later text
    // throws.
    ScopedMenu bar(CreateMenu());
    if (!bar.Get()) throw std::runtime_error("cannot create the menu");

    // Each popup belongs to the bar once appended.
    const HMENU file = CreatePopupMenu();
    Append(file, kCommandSavePng, texts.menuSavePng);
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    Append(file, kCommandExit, texts.menuExit);
    AppendMenuW(bar.Get(), MF_POPUP, UINT_PTR(file), texts.menuFile);

    const HMENU star = CreatePopupMenu();
    Append(star, kCommandFind, FindItemText(texts, searchCaption));
    Append(star, kCommandRiseSet, RiseSetItemText(texts, riseSetText));
    Append(star, kCommandDetail, texts.menuDetail);
    AppendMenuW(bar.Get(), MF_POPUP, UINT_PTR(star), texts.menuStar);

    const HMENU chart = CreatePopupMenu();
    Append(chart, kCommandZoomIn, texts.menuZoomIn);
    Append(chart, kCommandZoomOut, texts.menuZoomOut);
    AppendMenuW(chart, MF_SEPARATOR, 0, nullptr);
    Append(chart, kCommandDate, texts.menuDate);
    Append(chart, kCommandOptions, texts.menuOptions);
    AppendMenuW(bar.Get(), MF_POPUP, UINT_PTR(chart), texts.menuChart);

    const HMENU help = CreatePopupMenu();
    Append(help, kCommandKeys, texts.menuKeys);
    AppendMenuW(bar.Get(), MF_POPUP, UINT_PTR(help), texts.menuHelp);
    // Gives up ownership: the caller must attach the bar to a window or destroy it.
    return bar.Release();
}

HACCEL BuildSkyAccelerators() {
    ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, 'F', kCommandFind},   {FVIRTKEY | FCONTROL, 'R', kCommandRiseSet},
        {FVIRTKEY | FCONTROL, 'D', kCommandDate},   {FVIRTKEY | FCONTROL, 'O', kCommandOptions},
        {FVIRTKEY | FCONTROL, 'S', kCommandSavePng}, {FVIRTKEY, VK_F1, kCommandKeys},
    };
    return CreateAcceleratorTableW(keys, int(sizeof keys / sizeof keys[0]));
}

// These keys have no Ctrl, so they are kept out of the accelerator table, which would take them
// from text fields as well. Both the keypad and the main keyboard are covered.
WORD ChartKeyCommand(WPARAM key) {
    switch (key) {
    case VK_ADD:
    case VK_OEM_PLUS: return kCommandZoomIn;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return kCommandZoomOut;
    case VK_RETURN: return kCommandDetail;
    }
    return 0;
}
