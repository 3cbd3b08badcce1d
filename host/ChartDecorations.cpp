#include "host/ChartDecorations.h"

#include <cmath>

namespace {

constexpr COLORREF kGridColour = RGB(34, 44, 86);
constexpr COLORREF kCaptionColour = RGB(130, 140, 170);

// Grid spacing for a field: about three to six lines across.
double DecStepDeg(double fieldDeg) {
    if (fieldDeg >= 30) return 10;
    if (fieldDeg >= 12) return 5;
    if (fieldDeg >= 4) return 1;
    return 0.5;
}

double RaStepDeg(double fieldDeg) {
    if (fieldDeg >= 30) return 15;  // one hour
    if (fieldDeg >= 12) return 7.5;
    if (fieldDeg >= 4) return 1.25;  // five minutes of time
    return 0.25;
}

// Draws a line of the sky sampled at `count` + 1 points; pieces that leave
// the near hemisphere or run far off the picture are skipped.
template <typename PointAt>
void DrawSkyLine(HDC dc, const StereographicProjection& projection, int count, PointAt pointAt) {
    const double limit = 4.0 * (projection.widthPx + projection.heightPx);
    bool penDown = false;
    for (int i = 0; i <= count; ++i) {
        double ra = 0, dec = 0, x = 0, y = 0;
        pointAt(double(i) / count, ra, dec);
        const bool usable = projection.ProjectToPlane(ra, dec, x, y) && std::fabs(x) < limit &&
                            std::fabs(y) < limit;
        if (!usable) {
            penDown = false;
            continue;
        }
        if (penDown)
            LineTo(dc, int(std::lround(x)), int(std::lround(y)));
        else
            MoveToEx(dc, int(std::lround(x)), int(std::lround(y)), nullptr);
        penDown = true;
    }
}

}  // namespace

void DrawGrid(ChartCanvas& canvas, const StereographicProjection& projection) {
    const HDC dc = canvas.Dc();
    HPEN pen = CreatePen(PS_SOLID, 1, kGridColour);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const double decStep = DecStepDeg(projection.fieldDeg);
    const double raStep = RaStepDeg(projection.fieldDeg);
    constexpr int kSamples = 720;
    for (double dec = -90 + decStep; dec < 90 - 1e-9; dec += decStep)
        DrawSkyLine(dc, projection, kSamples,
                    [&](double t, double& ra, double& d) { ra = 360 * t; d = dec; });
    for (double ra = 0; ra < 360 - 1e-9; ra += raStep)
        DrawSkyLine(dc, projection, kSamples, [&](double t, double& r, double& dec) {
            r = ra;
            dec = -89.5 + 179 * t;
        });
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void DrawCaption(ChartCanvas& canvas, const std::string& caption) {
    if (caption.empty()) return;
    const HDC dc = canvas.Dc();
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kCaptionColour);
    TextOutA(dc, 6, canvas.Height() - 17, caption.data(), int(caption.size()));
    SelectObject(dc, oldFont);
    DeleteObject(font);
}
