/*
 * Decides whether the current drawing device has colour and stores the answer in the chart state,
 * where star drawing reads it. The host's version text chooses who is asked for the bit depth, the
 * host or the platform. The answer stays until the next drawing call that renews it.
 */
#include "chart/ColourCapability.h"

#include <cstring>

namespace {

constexpr int32_t kVersionChars = 6;
constexpr size_t kVersionCharsRead = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

bool VersionAboveFive(const char* versionText) {
    // Only four characters count, so "5.001" is read as "5.00" and is not above 5.
    size_t end = 0;
    while (end < kVersionCharsRead && versionText[end] != 0) ++end;
    size_t begin = 0;
    while (begin < end && IsBlankOrControl(versionText[begin])) ++begin;
    while (end > begin && IsBlankOrControl(versionText[end - 1])) --end;

    // Digits, optionally a point and more digits, at least one digit in all.
    int wholePart = 0;
    bool anyDigit = false;
    size_t at = begin;
    for (; at < end && IsDigit(versionText[at]); ++at) {
        wholePart = wholePart * 10 + (versionText[at] - '0');
        anyDigit = true;
    }
    bool fractionAboveZero = false;
    if (at < end && versionText[at] == '.') {
        for (++at; at < end && IsDigit(versionText[at]); ++at) {
            fractionAboveZero = fractionAboveZero || versionText[at] != '0';
            anyDigit = true;
        }
    }
    // Leftover characters reject the text: "5.1b" stops at the b and gives false, while "5.10"
    // gives 5 with a nonzero fraction and so true.
    if (!anyDigit || at != end) return false;
    return wholePart > 5 || (wholePart == 5 && fractionAboveZero);
}

void UpdateColourCapability(Plugin& plugin, ChartState& chart, DeviceContext dc) {
    // Six characters and room for the terminator the host adds.
    char version[kVersionChars + 1] = {};
    plugin.host.GetTavorlinVersion(version, kVersionChars);
    version[kVersionChars] = 0;

    int32_t bitsPerPixel = 0;
    // The version is tested first, so an older host is never asked for its depth.
    if (VersionAboveFive(version) && plugin.host.HasDrawDeviceBitDepth())
        bitsPerPixel = plugin.host.GetDrawDeviceBitDepth();
    else
        bitsPerPixel = plugin.platform.DeviceBitsPerPixel(dc);
    chart.colourDisplay = bitsPerPixel > 1;
}
