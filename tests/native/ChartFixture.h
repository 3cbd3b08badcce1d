#pragma once
// A plug-in with a hand-made star table and a recording host, for the chart
// pass and drawing tests. The host's parameters show the catalogue with limit
// 6.00, labels to 2.00, symbol sizes up to 10 and a 12-pixel font at J2000.
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "PluginParts.h"

// A rectangle's four values, copied out of the packed record.
using Corners = std::array<int32_t, 4>;
inline Corners CornersOf(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

struct ChartFixture : PluginParts {
    StarTable& table = store.table;

    ChartFixture() {
        host.params.catalogShown = 1;
        host.params.limitMagnitude = 600;
        host.params.labelMagnitude = 200;
        host.params.maxSymbolSize = 10;
        host.params.labelFontHeight = 12;
        host.params.defaultColour = 0x808080;
        host.params.chartMjd = 51544.0;
        Runs().clear();
    }

    // A star of that magnitude (hundredths) at that J2000 position, not moving.
    static StarEntry MakeStar(int32_t magnitude, double raDegrees = 0, double decDegrees = 0,
                              int16_t hrNumber = 1) {
        StarEntry star;
        star.magnitude = magnitude;
        star.raArcsec = int32_t(std::lround(raDegrees * 3600));
        star.decArcsec = int32_t(std::lround(decDegrees * 3600));
        star.hrNumber = hrNumber;
        return star;
    }
    // Adds a star with no placement; returns its index.
    int32_t AddStar(const StarEntry& star, const std::string& label = "") {
        table.Add(star, label);
        return table.Count();
    }
    int32_t AddStar(int32_t magnitude, double raDegrees = 0, double decDegrees = 0,
                    const std::string& label = "", int16_t hrNumber = 1) {
        return AddStar(MakeStar(magnitude, raDegrees, decDegrees, hrNumber), label);
    }

    // Every byte of a label, a merged name included.
    std::string Label(int32_t index) const { return std::string(table.LabelBytes(index)); }
    StarEntry Star(int32_t index) const { return table.Star(index); }
    ChartPlacement& Placement(int32_t index) { return table.Placement(index); }
    // The placement of the star added last.
    ChartPlacement& Last() { return table.Placement(table.Count()); }

    // What the RunCallback was told, in order.
    static std::vector<std::pair<int32_t, int32_t>>& Runs() {
        static std::vector<std::pair<int32_t, int32_t>> runs;
        return runs;
    }
    static void BSC_STDCALL RecordRun(int32_t first, int32_t last) {
        Runs().emplace_back(first, last);
    }
};
