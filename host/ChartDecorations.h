#pragma once
// What the host draws round the plug-in's stars, into any device context
// with any projection (the PNG chart and an on-screen view alike): the dark
// sky, the RA/Dec grid and its labels, the N/E marker, the caption and the
// legend. Under the stars: DrawGridLines. Over them: the overlay,
// planned first (PlanChartOverlay) so that star labels can keep clear of it.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "astro/Direction.h"
#include "host/ChartCaption.h"
#include "host/ChartCompass.h"
#include "host/ChartLegendEntries.h"
#include "host/ChartProjection.h"
#include "host/LabelLayout.h"
#include "plugin/WindowsHandle.h"

constexpr COLORREF kSkyBackground = RGB(10, 14, 36);
constexpr COLORREF kGridColour = RGB(34, 44, 86);
constexpr COLORREF kBoundaryColour = RGB(120, 96, 60);
constexpr COLORREF kGridLabelColour = RGB(120, 134, 190);
constexpr COLORREF kCaptionColour = RGB(170, 180, 210);
constexpr COLORREF kPanelColour = RGB(4, 6, 18);
constexpr COLORREF kPanelEdgeColour = RGB(52, 62, 110);
// The dark rim round every text of the chart, star labels included.
constexpr COLORREF kTextHaloColour = RGB(0, 0, 0);

// The font of the chart's own texts, owned.
class DecorationFont {
public:
    explicit DecorationFont(int32_t heightPx);
    HFONT Get() const { return font_.Get(); }

private:
    ScopedFont font_;
};

struct PixelPoint {
    int32_t xPx = 0;
    int32_t yPx = 0;
};

// A UTF-8 text at a place, and the box it covers.
struct PlacedText {
    std::string text;
    int32_t xPx = 0;  // top-left corner
    int32_t yPx = 0;
    PixelBox box;
};

// Width and height of a UTF-8 text in `font`.
SIZE MeasureText(HDC dc, HFONT font, const std::string& utf8);

// A UTF-8 text with its top-left corner at (x, y), on a dark rim.
void DrawHaloText(HDC dc, HFONT font, const std::string& utf8, int32_t xPx, int32_t yPx,
                  COLORREF ink);

void DrawGridLines(HDC dc, const StereographicProjection& projection);
// The constellation borders, J2000 polylines (ConstellationLines.h).
void DrawBoundaryLines(HDC dc, const StereographicProjection& projection,
                       const std::vector<std::vector<astro::EquatorialDegrees>>& lines);

struct LegendPanel {
    std::vector<LegendSize> sizes;
    std::vector<LegendColour> colours;  // empty when the stars are not in colour
    PixelBox box;
    bool shown = false;
    // Centres of the drawn samples, for what the command prints.
    std::vector<PixelPoint> sizeCentres;
    std::vector<PixelPoint> colourCentres;
};

struct ChartOverlay {
    PixelBox frame;
    std::string caption;  // UTF-8
    PlacedText captionText;
    std::vector<PlacedText> gridLabels;
    CompassMarker compass;
    LegendPanel legend;

    // What the overlay draws, box by box: star labels keep clear of it.
    std::vector<PixelBox> KeepClear() const;
};

// `legend.box` set to the legend's size, at the origin.
void MeasureLegend(HDC dc, HFONT font, LegendPanel& legend);
// Draws the legend in `legend.box`; records the samples' centres.
void DrawLegend(HDC dc, HFONT font, LegendPanel& legend);

// Lays out legend, caption, N/E marker and grid labels for a picture of the
// projection's size, over the stars drawn in `symbols`: the legend in the
// corner where it hides the least of them (PanelPlacement.h), the caption
// along the bottom or top edge beside it, the marker in the free corner
// where it hides the least, the grid labels where they cover none of these. `legendColours` empty: the
// legend shows sizes only.
ChartOverlay PlanChartOverlay(HDC dc, HFONT font, const StereographicProjection& projection,
                              const std::string& caption, std::vector<LegendSize> legendSizes,
                              std::vector<LegendColour> legendColours,
                              const std::vector<PixelBox>& symbols);

void DrawChartOverlay(HDC dc, HFONT font, ChartOverlay& overlay);
