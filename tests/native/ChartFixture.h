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

#include "FakeHost.h"
#include "FakePlatform.h"
#include "plugin/Plugin.h"

// A rectangle's four values, copied out of the packed record.
using Corners = std::array<int32_t, 4>;
inline Corners CornersOf(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

struct ChartFixture {
    FakeHost host;
    FakePlatform platform;
    Plugin plugin{host, platform};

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

    StarEntry& AddStar(int32_t magnitude, double raDegrees = 0, double decDegrees = 0,
                       const std::string& label = "", int16_t hrNumber = 1) {
        StarEntry star;
        star.magnitude = magnitude;
        star.raArcsec = int32_t(std::lround(raDegrees * 3600));
        star.decArcsec = int32_t(std::lround(decDegrees * 3600));
        SetLabel(star, label);
        star.hrNumber = hrNumber;
        star.recordIndex = int32_t(plugin.table.entries.size());
        plugin.table.entries.push_back(star);
        plugin.table.count = int32_t(plugin.table.entries.size());
        return plugin.table.entries.back();
    }

    static void SetLabel(StarEntry& star, const std::string& label) {
        std::memset(star.label, 0, sizeof star.label);
        std::memcpy(star.label, label.data(), label.size());
        star.labelLength = uint8_t(label.size());
    }
    static std::string Label(const StarEntry& star) {
        return std::string(star.label, star.labelLength);
    }
    StarEntry& Star(int32_t index) { return plugin.table.entries[size_t(index) - 1]; }

    // What the RunCallback was told, in order.
    static std::vector<std::pair<int32_t, int32_t>>& Runs() {
        static std::vector<std::pair<int32_t, int32_t>> runs;
        return runs;
    }
    static void BSC_STDCALL RecordRun(int32_t first, int32_t last) {
        Runs().emplace_back(first, last);
    }
};
