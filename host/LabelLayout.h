#pragma once
// Where the host puts the star labels. The plug-in asks for each label to
// the right of its symbol; the host keeps that place where it is free and
// otherwise tries the other sides of the symbol, so that a label does not
// cover another label or a symbol and stays inside the picture. What the
// chart draws over the stars (legend, caption, grid labels, N/E marker, the
// sky window's selection ring) is never covered: a label with no place clear
// of it is left out. Pure arithmetic on pixel boxes: no drawing here.
#include <cstdint>
#include <vector>

// A box of pixels; right and bottom are exclusive.
struct PixelBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t WidthPx() const { return right - left; }
    int32_t HeightPx() const { return bottom - top; }
};

// The pixels whose centres lie within radiusPx of (xPx + 0.5, yPx + 0.5):
// the disc of pixel (xPx, yPx).
struct PixelDisc {
    int32_t xPx = 0;
    int32_t yPx = 0;
    int32_t radiusPx = 0;

    PixelBox Bounds() const {
        return {xPx - radiusPx, yPx - radiusPx, xPx + radiusPx + 1, yPx + radiusPx + 1};
    }
};

// Pixels that two boxes share (0 when they do not meet).
int64_t OverlapAreaPx(const PixelBox& a, const PixelBox& b);
// Pixels of the box that the disc holds.
int64_t OverlapAreaPx(const PixelBox& box, const PixelDisc& disc);

// `box` grown by `marginPx` on every side.
PixelBox Inflated(const PixelBox& box, int32_t marginPx);

struct LabelRequest {
    PixelBox symbol;       // the star's symbol box
    int32_t askedXPx = 0;  // where the plug-in asked for the label's top-left corner
    int32_t askedYPx = 0;
    int32_t widthPx = 0;   // the label's size as drawn
    int32_t heightPx = 0;
};

struct LabelPlacement {
    bool shown = true;  // false: no place clear of the chart's own drawing
    int32_t xPx = 0;    // top-left corner of the label as drawn
    int32_t yPx = 0;
    // Pixels the label still shares with earlier labels; 0 when it found a
    // free place.
    int64_t collisionPx = 0;
};

struct LabelLayoutInput {
    PixelBox frame;                    // labels stay inside it
    std::vector<LabelRequest> labels;  // in order of importance: brightest first
    std::vector<PixelBox> symbols;     // every symbol drawn, labelled or not
    std::vector<PixelBox> keepClear;   // panels and texts of the chart, as drawn
    std::vector<PixelDisc> keepClearDiscs;  // rings round stars, their pen included
    int32_t haloPx = 1;                // the dark rim drawn round each label
    // Free pixels between a label's rim and anything kept clear, so the two
    // never touch.
    int32_t clearancePx = 2;
};

// One placement per label, in the order of the requests. Earlier labels
// choose first; each takes the free place nearest to the one asked for. A
// star inside a ring labels outside the ring.
std::vector<LabelPlacement> PlaceLabels(const LabelLayoutInput& input);
