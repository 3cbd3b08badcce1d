/*
 * Draws a child window that shows a star's coded description with a status text near its bottom
 * edge, and copies the description to the clipboard as plain text. ShowDescription and ShowStatus
 * store their text and mark the window for repainting; the drawing happens later, when WM_PAINT
 * reaches Paint through Handle. Paint wraps the description to the current width each time, so a
 * resize needs no stored layout. Drawing uses the formatting codes, while the log and the
 * clipboard get the text in readable form.
 */
#include "host/view/DescriptionPanel.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "host/AnsiText.h"
#include "host/CodedRuns.h"
#include "host/DescriptionReading.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "host/view/PanelLines.h"
#include "host/view/ScopedGdi.h"
#include "host/view/WindowProcedure.h"

namespace {

constexpr wchar_t kPanelClass[] = L"TavorlinDescriptionPanel";
constexpr int32_t kTextHeightPx = 15;
constexpr int32_t kLineSpacingPx = 22;
constexpr int32_t kMarginPx = 12;
constexpr COLORREF kPanelBackground = RGB(246, 246, 242);
constexpr COLORREF kTextColour = RGB(20, 20, 30);
constexpr COLORREF kHintColour = RGB(90, 90, 100);

void RegisterPanelClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSW windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kPanelClass;
    // A second panel in the same process finds the class already registered, which is no failure.
    if (!RegisterClassW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the description panel's class");
}

// A drawn piece of the description, for a person watching the log: the
// runs it was drawn in, and its text as it reads.
void PrintDrawnLine(const std::string& piece) {
    PrintField("panel-line", std::to_string(CodedRuns(piece).size()) + " " + ReadableLine(piece));
    std::fflush(stdout);
}

// Frees the block on each early return of CopyDescription, until the clipboard takes it over.
struct GlobalMemoryTraits {
    static bool Valid(HGLOBAL memory) { return memory != nullptr; }
    static void Close(HGLOBAL memory) { GlobalFree(memory); }
};
using GlobalMemory = ScopedHandle<HGLOBAL, GlobalMemoryTraits>;

// The clipboard, open for this window while the owner lives.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND window) : opened_(OpenClipboard(window) != FALSE) {}
    ~OpenedClipboard() {
        if (opened_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool Opened() const { return opened_; }

private:
    bool opened_;
};

}  // namespace

DescriptionPanel::DescriptionPanel(HWND parent, int controlId) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterPanelClass(instance, OwnedWindowProcedure<DescriptionPanel, &DescriptionPanel::window_,
                                                      &DescriptionPanel::Handle>);
    // The fonts come before the window: a painted panel needs them, and Paint does not test the
    // pointer.
    fonts_ = std::make_unique<ChartFonts>(kTextHeightPx);
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kPanelClass, L"",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              0, 0, 10, 10, parent, HMENU(INT_PTR(controlId)), instance, this);
    if (!window_) throw std::runtime_error("cannot create the description panel");
}

void DescriptionPanel::ShowDescription(const std::string& text) {
    description_ = text;
    // Lets the next full Paint log the lines once more; later repaints of the same text stay out
    // of the log.
    descriptionPrinted_ = false;
    InvalidateRect(window_, nullptr, TRUE);
}

void DescriptionPanel::ShowStatus(const std::wstring& status) {
    status_ = status;
    InvalidateRect(window_, nullptr, TRUE);
}

LRESULT DescriptionPanel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // Paint fills everything
    case WM_LBUTTONDOWN:
        SetFocus(window_);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Keeps a dialog-style message loop from taking Tab and other keys before WM_KEYDOWN sees
        // them.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_TAB && tabNext_) {
            SetFocus(tabNext_);
            return 0;
        }
        if (wParam == 'C' && (GetKeyState(VK_CONTROL) & 0x8000)) {
            CopyDescription();
            return 0;
        }
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void DescriptionPanel::Paint() {
    ScopedPaint paint(window_);
    RECT client = {};
    GetClientRect(window_, &client);
    const int32_t width = client.right - client.left;
    const int32_t height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;

    // Drawn off screen, then shown at once: no flicker while the text changes.
    ScopedDc buffer(CreateCompatibleDC(paint.Dc()));
    ScopedBitmap bitmap(CreateCompatibleBitmap(paint.Dc(), width, height));
    if (!buffer.Get() || !bitmap.Valid()) return;
    // Declared after the DC and the bitmap, so it is destroyed before them: GDI does not delete a
    // bitmap that is still selected into a DC.
    ScopedSelection selectBitmap(buffer.Get(), bitmap.Get());
    const HDC dc = buffer.Get();
    ScopedBrush background(CreateSolidBrush(kPanelBackground));
    FillRect(dc, &client, background.Get());
    SetTextColor(dc, kTextColour);
    SetBkMode(dc, TRANSPARENT);

    const ViewTexts& texts = TheViewTexts();
    int32_t y = kMarginPx;
    if (description_.empty()) {
        ScopedSelection font(dc, fonts_->Font(ChartFonts::kNormal, false));
        RECT box = {kMarginPx, y, width - kMarginPx, height / 2};
        DrawTextW(dc, texts.panelNothingSelected, -1, &box, DT_WORDBREAK);
        box.top += 2 * kLineSpacingPx;
        SetTextColor(dc, kHintColour);
        DrawTextW(dc, texts.panelHint, -1, &box, DT_WORDBREAK);
    } else {
        const CodedTextWidth measure = [&](const std::string& coded) {
            // With false as the last argument the label is measured and not drawn, so wrapping
            // uses the same layout code as the drawing below.
            return LayOutLabel(dc, *fonts_, coded.c_str(), 0, 0, false);
        };
        // A margin on both sides: a client width of 300 leaves 300 - 24 = 276 pixels.
        const int32_t textWidth = width - 2 * kMarginPx;
        for (const std::string& line : CodedLines(description_))
            for (const std::string& piece : WrappedCodedLine(line, textWidth, measure)) {
                LayOutLabel(dc, *fonts_, piece.c_str(), kMarginPx, y, true);
                y += kLineSpacingPx;
                if (!descriptionPrinted_) PrintDrawnLine(piece);
            }
        // Set after the loop, and not reached when Paint returns early, so a description is not
        // marked as logged before it was drawn.
        descriptionPrinted_ = true;
    }

    if (!status_.empty()) {
        ScopedSelection font(dc, fonts_->Font(ChartFonts::kNormal, true));
        SetTextColor(dc, kHintColour);
        // Four line spacings high, less half a margin, measured from the bottom: at a height of
        // 400 it runs from 400 - 88 = 312 to 400 - 6 = 394.
        RECT box = {kMarginPx, height - 4 * kLineSpacingPx, width - kMarginPx,
                    height - kMarginPx / 2};
        DrawTextW(dc, status_.c_str(), -1, &box, DT_WORDBREAK);
    }
    if (GetFocus() == window_) {
        RECT focus = {3, 3, width - 3, height - 3};
        // DrawFocusRect inverts pixels, so a second call would erase the frame; on the freshly
        // filled buffer it is drawn once.
        DrawFocusRect(dc, &focus);
    }
    BitBlt(paint.Dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
}

void DescriptionPanel::CopyDescription() {
    if (description_.empty()) return;
    std::wstring text;
    for (const std::string& line : ReadableDescriptionLines(description_))
        text += Utf8ToWide(line) + L"\r\n";
    // Counts the terminating null, which CF_UNICODETEXT needs: 6 characters take (6 + 1) * 2 = 14
    // bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory.Valid()) return;
    void* target = GlobalLock(memory.Get());
    if (!target) return;
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory.Get());
    // Opened once the text is ready, so a failed allocation leaves the old clipboard contents in
    // place. Declared after `memory`, it closes before an untaken block is freed.
    const OpenedClipboard clipboard(window_);
    if (!clipboard.Opened()) return;
    EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    if (SetClipboardData(CF_UNICODETEXT, memory.Get())) memory.Release();
}
