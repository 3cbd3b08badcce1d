#pragma once
// The state behind the host's chart services (ChartServices.cpp): the
// projection, the picture being drawn on, the draw colours, the label fonts,
// and a log of what the plug-in drew, so commands can report it.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/ChartCanvas.h"
#include "host/ChartOptions.h"
#include "host/ChartProjection.h"
#include "host/ChartText.h"
#include "host/LabelLayout.h"
#include "plugin/WindowsHandle.h"

// One DrawSymbol call, and the label drawn right after it, if any.
struct DrawnStar {
    int32_t sizeCode = 0;
    int32_t x = 0, y = 0;  // top-left corner of the symbol box
    COLORREF colour = 0;
    bool labelled = false;
    std::string label;
    int32_t labelX = 0, labelY = 0, labelWidth = 0;  // as the plug-in asked
    COLORREF labelColour = 0;
    bool labelPlaced = false;              // drawn by the host after all symbols
    bool labelLeftOut = false;             // no place clear of the chart's own drawing
    int32_t placedX = 0, placedY = 0;      // where the host drew it
    int32_t placedHeight = 0;              // the height of its box
};

constexpr int32_t kDrawColourSlots = 8;
constexpr int32_t kTextColourSlot = 2;

struct ChartServiceState {
    StereographicProjection projection;
    int32_t deviceBitDepth = 24;
    ChartCanvas* canvas = nullptr;  // null: DrawString only measures
    COLORREF drawColours[kDrawColourSlots] = {};
    std::vector<DrawnStar> drawn;  // cleared by the command before each drawing
    // While true, a label that belongs to a symbol is only measured and kept
    // in `drawn`; the command draws the labels after all symbols.
    bool deferLabels = false;
    int32_t missingGlyphs = 0;     // characters drawn without a glyph in their font
    // A test instrument's own projection answers in place of the projection's;
    // null: the projection.
    bool (*projectionAnswer)(double raDeg, double decDeg, int32_t* x, int32_t* y) = nullptr;
    // The same for QuickRaDecToXY, with its arguments as the plug-in passed
    // them, before the host makes degrees of them; null: projectionAnswer or
    // the projection, of the arc minutes in degrees.
    bool (*quickProjectionAnswer)(int32_t raArcmin, int32_t decArcmin, int32_t* x,
                                  int32_t* y) = nullptr;
    // A test instrument's width of a label in place of the fonts' measure;
    // the label is then not drawn. Null: the fonts.
    int32_t (*labelWidthAnswer)(const char* text) = nullptr;

    // The DC that text is laid out on: the canvas, or one for measuring.
    HDC TextDc();
    // Fonts for the label height of the current chart parameters.
    const ChartFonts& Fonts();

private:
    std::unique_ptr<ChartFonts> fonts_;
    ScopedDc measuringDc_;  // made at the first measure, kept for the process
};

ChartServiceState& TheChartServiceState();

// Projection and device from the options; called before any command runs.
void SetUpChartServiceState(const ChartOptions& chart);

// Pixel diameter of the disc drawn for a symbol size code: 2k + 1.
int32_t SymbolDiameterPx(int32_t sizeCode);

// The box a drawn star's symbol covers.
PixelBox SymbolBox(const DrawnStar& star);

// The star symbol of a size code, its box's top-left corner at (x, y).
void DrawSymbolDisc(HDC dc, int32_t sizeCode, int32_t x, int32_t y, COLORREF colour);
