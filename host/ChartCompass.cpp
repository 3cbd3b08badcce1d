/*
 * Finds which way north and east run at the middle of a square on the picture, and draws an arrow
 * for each. PlanCompass fixes all points and the bounds of the ink, so a caller can try several
 * squares before anything is drawn; DrawCompass only replays the plan. PlanCompass leaves the
 * marker's `shown` false, and the caller sets it on the plan it accepts. Both calls need the same
 * font, because the letters are placed by their measured size.
 */
#include "host/ChartCompass.h"

#include <algorithm>
#include <cmath>

#include "host/ChartDecorations.h"
#include "host/HostTexts.h"
#include "plugin/WindowsHandle.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kArmPx = 20;
constexpr int32_t kLetterDistancePx = kArmPx + 8;  // from the middle to the letter's
constexpr int32_t kHeadPx = 7;
// About 155 degrees, so both sides of the head point back from the tip, some 25 degrees off the
// arm.
constexpr double kHeadTurn = 2.7;  // radians from the arm to each side of the head

// The unit direction on the picture of a small step north (or east) from the
// sky position at pixel (x, y); false where it is not defined (at a pole).
bool DirectionAt(const StereographicProjection& projection, double x, double y, bool north,
                 double& dx, double& dy) {
    double ra = 0, dec = 0;
    projection.Unproject(x, y, ra, dec);
    // A step of 1/200 of the field, but at least 0.01 degrees: a field of 36 gives 0.18, a field
    // of 1 gives 0.01.
    const double stepDeg = std::max(projection.fieldDeg / 200.0, 0.01);
    const double cosDec = std::cos(dec * kPi / 180.0);
    // At a pole neither direction is defined, and the step east below would divide by zero.
    if (cosDec < 1e-6) return false;
    double toRa = ra, toDec = dec, sign = 1;
    if (north) {
        toDec = dec + stepDeg;
        // A step over the pole is taken southwards instead and its direction reversed: from 89.9
        // with a step of 0.18 it goes to 89.72, with sign -1.
        if (toDec > 90) {
            toDec = dec - stepDeg;
            sign = -1;
        }
    } else {
        // Circles of declination shrink with its cosine, so at 60 degrees a step of 0.18 on the
        // sky needs 0.36 in right ascension.
        toRa = ra + stepDeg / cosDec;
    }
    double x1 = 0, y1 = 0, x0 = 0, y0 = 0;
    if (!projection.ProjectToPlane(ra, dec, x0, y0) ||
        !projection.ProjectToPlane(toRa, toDec, x1, y1))
        return false;
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Written as a negation so that a NaN length is refused as well.
    if (!(length > 0)) return false;
    dx = sign * (x1 - x0) / length;
    dy = sign * (y1 - y0) / length;
    return true;
}

// Right and bottom lie one past the last pixel, hence the + 1 for a point that belongs to the box.
PixelBox Including(const PixelBox& box, LONG x, LONG y) {
    return {std::min<int32_t>(box.left, x), std::min<int32_t>(box.top, y),
            std::max<int32_t>(box.right, x + 1), std::max<int32_t>(box.bottom, y + 1)};
}

CompassArm PlanArm(HDC dc, HFONT font, const StereographicProjection& projection, int32_t cx,
                   int32_t cy, bool north) {
    CompassArm arm;
    double dx = 0, dy = 0;
    if (!DirectionAt(projection, cx, cy, north, dx, dy)) return arm;
    arm.shown = true;
    arm.tip = {cx + LONG(std::lround(dx * kArmPx)), cy + LONG(std::lround(dy * kArmPx))};
    arm.head[0] = arm.tip;
    for (int side = 0; side < 2; ++side) {
        const double turn = side == 0 ? kHeadTurn : -kHeadTurn;
        // The arm's direction turned by the head's angle. For an arm straight up, (0, -1), the
        // first side is about (0.43, 0.90), which puts its corner 3 pixels right of the tip and 6
        // below; the second mirrors it.
        const double hx = dx * std::cos(turn) - dy * std::sin(turn);
        const double hy = dx * std::sin(turn) + dy * std::cos(turn);
        arm.head[side + 1] = {arm.tip.x + LONG(std::lround(hx * kHeadPx)),
                              arm.tip.y + LONG(std::lround(hy * kHeadPx))};
    }
    arm.letter = north ? TheChartTexts().north : TheChartTexts().east;
    const SIZE size = MeasureText(dc, font, arm.letter);
    // Half the text's size is taken off, so that the letter is centred 8 pixels beyond the tip.
    arm.letterAt = {cx + LONG(std::lround(dx * kLetterDistancePx)) - size.cx / 2,
                    cy + LONG(std::lround(dy * kLetterDistancePx)) - size.cy / 2};
    return arm;
}

// What an arm draws: line, head, and letter on its one-pixel rim.
PixelBox ArmInk(HDC dc, HFONT font, const CompassArm& arm, PixelBox ink) {
    if (!arm.shown) return ink;
    for (const POINT& p : arm.head) ink = Including(ink, p.x, p.y);
    const SIZE size = MeasureText(dc, font, arm.letter);
    ink = Including(ink, arm.letterAt.x - 1, arm.letterAt.y - 1);
    // The text ends one pixel before this point, so the point itself is the rim's far corner.
    return Including(ink, arm.letterAt.x + size.cx, arm.letterAt.y + size.cy);
}

void DrawArm(HDC dc, HFONT font, POINT from, const CompassArm& arm) {
    if (!arm.shown) return;
    // LineTo leaves out its end pixel; the head, which has a corner there, covers it.
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, arm.tip.x, arm.tip.y);
    POINT head[3] = {arm.head[0], arm.head[1], arm.head[2]};
    Polygon(dc, head, 3);
    DrawHaloText(dc, font, arm.letter, arm.letterAt.x, arm.letterAt.y, kCaptionColour);
}

POINT Middle(const PixelBox& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

}  // namespace

CompassMarker PlanCompass(HDC dc, HFONT font, const StereographicProjection& projection,
                          const PixelBox& square) {
    CompassMarker compass;
    compass.square = square;
    const POINT middle = Middle(square);
    compass.north = PlanArm(dc, font, projection, middle.x, middle.y, true);
    compass.east = PlanArm(dc, font, projection, middle.x, middle.y, false);
    // Starts from the middle pixel, so the box is not empty even if neither arm is shown.
    PixelBox ink = {middle.x, middle.y, middle.x + 1, middle.y + 1};
    ink = ArmInk(dc, font, compass.north, ink);
    ink = ArmInk(dc, font, compass.east, ink);
    // A line or head may spill a pixel beyond its points.
    compass.inkBox = Inflated(ink, 1);
    return compass;
}

void DrawCompass(HDC dc, HFONT font, const CompassMarker& compass) {
    if (!compass.shown) return;
    const POINT middle = Middle(compass.square);
    // Pen and brush are each declared before their selection and so outlive it: a GDI object must
    // not be deleted while it is selected in a DC.
    const ScopedPen pen(CreatePen(PS_SOLID, 1, kCaptionColour));
    const ScopedSelection penSelected(dc, pen.Get());
    const ScopedBrush brush(CreateSolidBrush(kCaptionColour));
    const ScopedSelection brushSelected(dc, brush.Get());
    DrawArm(dc, font, middle, compass.north);
    DrawArm(dc, font, middle, compass.east);
}
