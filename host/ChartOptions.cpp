/*
 * Turns command-line chart options into a ChartOptions and that into the parameter block the
 * plug-in reads. ParseChartOption takes one option at a time, pulls its values through a callback
 * and hands the text to small converters that throw UsageError with the option's name. Once the
 * options are in, ChartCommonParams derives the label magnitude from the final field and the date
 * as a Modified Julian Date. The help table is separate data from the parser's branches, so a new
 * option needs an entry in both.
 */
#include "host/ChartOptions.h"

#include <windows.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "astro/JulianDate.h"
#include "host/ChartProjection.h"
#include "host/FieldDepth.h"
#include "host/HostFiles.h"
#include "host/UsageError.h"

namespace {

// One row of the --region table; the field is in degrees across the picture's width. The orion row
// repeats the defaults of ChartOptions (83.5, 0.0, 36.0), so the two have to change together.
struct Region {
    const char* name;
    double centreRaDeg;
    double centreDecDeg;
    double fieldDeg;
};

// The limits of the picture's sides and of the magnitudes. scripts/
// chart-options.sh reads these lines and the regions below, to check the
// demo's and the sky window's values before anything is built.
constexpr int32_t kSmallestSidePx = 16;
// A picture at both limits holds 8192 * 8192 * 3 = 201,326,592 bytes of RGB, which still fits a
// 32-bit int.
constexpr int32_t kLargestSidePx = 8192;
constexpr int32_t kMagnitudeBound = 30;  // -30 to 30

// Named parts of the sky for --region: centre and a field that frames them.
const Region kRegions[] = {
    {"orion", 83.5, 0.0, 36.0},
    {"ursa-major", 170.0, 54.0, 50.0},
    {"cassiopeia", 15.0, 61.0, 36.0},
    {"scorpius", 252.0, -32.0, 40.0},
    {"crux", 197.0, -60.0, 36.0},  // and the pointers
    {"pleiades", 56.8, 24.1, 5.0},
};

// Short names that keep the rows of the help table readable.
constexpr ChartOptionRole kPlace = ChartOptionRole::Place;
constexpr ChartOptionRole kDrawing = ChartOptionRole::Drawing;
constexpr ChartOptionRole kTool = ChartOptionRole::Tool;

// The region names and the defaults in these texts are written out by hand: they follow kRegions,
// the limits above and the initialisers of ChartOptions, and nothing here keeps them in step.
const ChartOptionHelp kChartOptionHelp[] = {
    {"--region", "NAME", "part of the sky: orion (default), ursa-major, cassiopeia, scorpius,"
                         " crux, pleiades", kPlace},
    {"--centre", "RA DEC", "chart centre in degrees (instead of --region)", kPlace},
    {"--field", "DEGREES", "field of view across the chart's width, at most 120 (default: the"
                           " region's)", kPlace},
    {"--size", "WxH", "chart size in pixels (default 800x600)", kDrawing},
    {"--date", "YYYY-MM-DD", "chart date for proper motion (default today)", kDrawing},
    {"--limit-magnitude", "M", "faintest star drawn (default 6.00)", kDrawing},
    {"--label-magnitude", "M", "faintest star labelled at a 36-degree field, 0.75 fainter for"
                               " each halving of the field (default 3.50)", kDrawing},
    {"--max-symbol", "N", "largest symbol size code (default 10)", kDrawing},
    {"--font-height", "PIXELS", "label font height (default 12)", kDrawing},
    {"--names", "on|off", "proper names in the labels (default on)", kDrawing},
    {"--default-colour", "RRGGBB", "labels and uncoloured symbols (default ffffff)", kDrawing},
    {"--catalogue-hidden", "", "tell the plug-in its catalogue is not shown", kTool},
    {"--one-bit-device", "", "GetDrawDeviceBitDepth answers 1 (a monochrome device)", kTool},
    {"--no-grid", "", "no RA/Dec lines under the stars", kDrawing},
    {"--boundaries", "PATH|off", "constellation boundaries (default: constbnd.dat beside the"
                                 " host, if there)", kDrawing},
    {"--font-file", "PATH", "a font file for the labels, e.g. a Symbol font (repeatable)",
     kDrawing},
    {"--out", "PATH", "the PNG file (default chart.png)", kDrawing},
    {"--list-stars", "", "every run (run: FIRST LAST), and one line per star drawn: star:"
                        " INDEX HR X Y SIZE DIAMETER RRGGBB"
                        " LEFT TOP RIGHT BOTTOM, star-label: INDEX X Y WIDTH TEXT", kDrawing},
    {"--object-rect", "INDEX", "print GetObjectRect of star INDEX (repeatable)", kDrawing},
};

// Takes the whole text as one finite number. "3.5m" fails because strtod stops at the m, and "inf"
// or "nan" parse completely but fail the isfinite test.
double NumberValue(const std::string& option, const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test: strtod then stops at the terminating zero, just as it does
    // after a complete number.
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw UsageError(option + " needs a number, not " + text);
    return value;
}

// Whole decimal number within [low, high], both ends allowed. "10.5" fails because strtol stops at
// the point. A long has 32 bits on Windows, so for the full int32_t range it is errno, not the
// comparison, that catches an overflow.
int32_t IntegerValue(const std::string& option, const std::string& text, int32_t low,
                     int32_t high) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high)
        throw UsageError(option + " needs a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not " + text);
    // The cast loses nothing, since both bounds are int32_t values.
    return int32_t(value);
}

// A magnitude such as "6.00" in hundredths.
int32_t MagnitudeValue(const std::string& option, const std::string& text) {
    // The bound is checked in whole magnitudes before scaling, so the result lies between -3000
    // and 3000.
    const double magnitude = NumberValue(option, text);
    if (magnitude < -kMagnitudeBound || magnitude > kMagnitudeBound)
        throw UsageError(option + " needs a magnitude from " + std::to_string(-kMagnitudeBound) +
                         " to " + std::to_string(kMagnitudeBound) + ", not " + text);
    // Rounding matters: 4.35 * 100 is slightly below 435 in binary floating point, and a plain
    // cast would give 434.
    return int32_t(std::lround(magnitude * 100));
}

// "RRGGBB" as a Windows RGB value (red in the low byte).
int32_t ColourValue(const std::string& option, const std::string& text) {
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(text.c_str(), &end, 16);
    if (text.size() != 6 || *end != '\0') throw UsageError(option + " needs RRGGBB, not " + text);
    // Swaps the outer two bytes and leaves green in place: "ff8000" is read as 0xFF8000 and
    // becomes 0x0080FF.
    return int32_t(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// Splits at the first x, so "800x600" gives 800 and 600. A second x stays in the height's text,
// and a missing side leaves empty text; IntegerValue refuses both.
void SizeValue(const std::string& option, const std::string& text, ChartOptions& chart) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) throw UsageError(option + " needs WxH, not " + text);
    chart.widthPx = IntegerValue(option, text.substr(0, cross), kSmallestSidePx, kLargestSidePx);
    chart.heightPx = IntegerValue(option, text.substr(cross + 1), kSmallestSidePx, kLargestSidePx);
}

// Sets name, centre and, unless --field was given, the field. The match is exact and
// case-sensitive; a failure lists every region from the table.
void RegionValue(const std::string& option, const std::string& text, ChartOptions& chart) {
    for (const Region& region : kRegions) {
        if (text == region.name) {
            chart.regionName = region.name;
            chart.centreRaDeg = region.centreRaDeg;
            chart.centreDecDeg = region.centreDecDeg;
            // Makes --field win in either order: "--field 10 --region crux" keeps 10 through this
            // test, and "--region crux --field 10" overwrites the 36 later.
            if (!chart.fieldGiven) chart.fieldDeg = region.fieldDeg;
            return;
        }
    }
    std::string names;
    for (const Region& region : kRegions) names += std::string(names.empty() ? "" : ", ") + region.name;
    throw UsageError("unknown region " + text + "; the regions are " + names +
                     ", or give --centre RA DEC");
}

}  // namespace

bool OnOffValue(const std::string& option, const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    throw UsageError(option + " needs on or off, not " + text);
}

// Values are pulled only in the branch that needs them: switches take none, --centre takes two.
// For an unknown option neither `nextValue` nor `chart` is touched, so the caller can go on to try
// the option elsewhere. Repeating an option replaces the earlier value, except for --font-file and
// --object-rect, which add to a list.
bool ParseChartOption(const std::string& option, const std::function<std::string()>& nextValue,
                      ChartOptions& chart) {
    if (option == "--region") {
        RegionValue(option, nextValue(), chart);
    } else if (option == "--centre") {
        // Two separate statements fix the order, RA before Dec; as arguments of one call they
        // could be evaluated in either order.
        const std::string raText = nextValue();
        const std::string decText = nextValue();
        const double ra = NumberValue(option, raText);
        const double dec = NumberValue(option, decText);
        // RA 360 is refused because it is the same direction as 0, while both poles are allowed.
        if (ra < 0 || ra >= 360 || dec < -90 || dec > 90)
            throw UsageError("--centre needs RA in [0, 360) and Dec in [-90, 90], not " + raText +
                             " " + decText);
        // The field is left alone, so "--region pleiades --centre 100 10" keeps the 5 degrees of
        // the Pleiades.
        chart.regionName.clear();
        chart.centreRaDeg = ra;
        chart.centreDecDeg = dec;
    } else if (option == "--field") {
        chart.fieldDeg = NumberValue(option, nextValue());
        chart.fieldGiven = true;
        // The upper bound is the projection's own limit; the message prints the same constant.
        if (!(chart.fieldDeg > 0 && chart.fieldDeg <= kLargestFieldDeg))
            throw UsageError("--field needs degrees above 0 and at most " +
                             std::to_string(int(kLargestFieldDeg)) +
                             ": a wider field stretches the chart out of shape");
    } else if (option == "--size") {
        SizeValue(option, nextValue(), chart);
    } else if (option == "--date") {
        chart.date = nextValue();
        ModifiedJulianDate(chart.date);  // checks it
    } else if (option == "--limit-magnitude") {
        chart.limitMagnitude = MagnitudeValue(option, nextValue());
    } else if (option == "--label-magnitude") {
        chart.labelMagnitude = MagnitudeValue(option, nextValue());
    } else if (option == "--max-symbol") {
        chart.maxSymbolSize = IntegerValue(option, nextValue(), 1, 40);
    } else if (option == "--font-height") {
        chart.labelFontHeight = IntegerValue(option, nextValue(), 4, 200);
    } else if (option == "--names") {
        chart.starNames = OnOffValue(option, nextValue());
    } else if (option == "--default-colour") {
        chart.defaultColour = ColourValue(option, nextValue());
    } else if (option == "--catalogue-hidden") {
        chart.catalogueShown = false;
    } else if (option == "--one-bit-device") {
        chart.oneBitDevice = true;
    } else if (option == "--no-grid") {
        chart.grid = false;
    } else if (option == "--boundaries") {
        chart.boundariesPath = PathArgument(nextValue());
        // An empty path in ChartOptions means the default file beside the host, so an empty value
        // given on purpose has to be refused here.
        if (chart.boundariesPath.empty()) throw UsageError("--boundaries needs a file or off");
    } else if (option == "--font-file") {
        chart.fontFiles.push_back(PathArgument(nextValue()));
    } else if (option == "--out") {
        chart.outPath = PathArgument(nextValue());
    } else if (option == "--list-stars") {
        chart.listStars = true;
    } else if (option == "--object-rect") {
        // The full int32_t range is allowed, negative indices included, so the plug-in's answer to
        // an index outside its catalogue can be printed too.
        chart.objectRects.push_back(IntegerValue(option, nextValue(), INT32_MIN, INT32_MAX));
    } else {
        return false;
    }
    return true;
}

const std::vector<ChartOptionHelp>& ChartOptionHelpTable() {
    // Copied once, at the first call; the strings are literals, so the returned reference and its
    // pointers stay valid for the rest of the run.
    static const std::vector<ChartOptionHelp> table(std::begin(kChartOptionHelp),
                                                    std::end(kChartOptionHelp));
    return table;
}

double ModifiedJulianDate(const std::string& isoDate) {
    int year = 0, month = 0, day = 0;
    char extra = 0;
    // The length and the two dashes fix the shape. The trailing %c catches leftovers: "2024-01-5x"
    // has ten characters, but converts four items instead of three.
    if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-' ||
        std::sscanf(isoDate.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &extra) != 3)
        throw UsageError("a date is YYYY-MM-DD, not " + isoDate);
    // The shape alone lets "2023-02-29" through; this refuses it.
    if (!astro::IsCalendarDate(year, month, day)) throw UsageError("no such date: " + isoDate);
    return double(astro::MjdForCalendarDate({year, month, day}));
}

std::string TodayIsoDate() {
    SYSTEMTIME now;
    // GetSystemTime gives UTC, not local time, which matches the 0h UTC that ModifiedJulianDate
    // counts from.
    GetSystemTime(&now);
    char text[16];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned(now.wYear), unsigned(now.wMonth),
                  unsigned(now.wDay));
    return text;
}

// Without --date the clock is read again at each call.
std::string ChartIsoDate(const ChartOptions& chart) {
    return chart.date.empty() ? TodayIsoDate() : chart.date;
}

CommonParams ChartCommonParams(const ChartOptions& chart) {
    // Zeroes every field first, so that one not set below reaches the plug-in as 0.
    CommonParams params = {};
    params.catalogShown = chart.catalogueShown ? 1 : 0;
    params.limitMagnitude = chart.limitMagnitude;
    // The option's value holds for a 36-degree field; the field used here is the final one,
    // whether it came from --region or --field. Call this after all options are parsed.
    params.labelMagnitude =
        LabelMagnitudeForField(chart.labelMagnitude, chart.fieldDeg, chart.limitMagnitude);
    params.maxSymbolSize = chart.maxSymbolSize;
    params.labelFontHeight = chart.labelFontHeight;
    params.showStarNames = chart.starNames ? 1 : 0;
    params.defaultColour = chart.defaultColour;
    params.chartMjd = ModifiedJulianDate(ChartIsoDate(chart));
    return params;
}
