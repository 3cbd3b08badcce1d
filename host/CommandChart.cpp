// chart and detail: the plug-in calculates and draws the host's sky chart,
// or a detail view of an RA/Dec window, into a PNG picture.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/ChartCaption.h"
#include "host/ChartServiceState.h"
#include "host/ChartSession.h"
#include "host/ChartText.h"
#include "host/FieldDepth.h"
#include "host/HostCommands.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "host/UserCommands.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Accepts a text only if strtod consumes all of it: "12.5x" leaves `end` on the x and is refused.
// An empty text needs its own test, because there `end` already stands on the terminator. ERANGE
// catches overflow, and isfinite the "inf" and "nan" that strtod parses without an error.
double DegreesArgument(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw UsageError("not a number of degrees: " + text);
    return value;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Called once the projection is final: the detail command writes its own centre and field there,
// so these come from the shared state, not from the options. A detail view prints no region, since
// its window sets the place.
void PrintChartSetting(const CommandContext& context, bool detailView) {
    const ChartOptions& chart = context.options.chart;
    const StereographicProjection& projection = TheChartServiceState().projection;
    const CommonParams& params = TheHostContext().commonParams;
    if (!detailView && !chart.regionName.empty()) PrintField("region", chart.regionName);
    PrintField("centre", Fixed(projection.centreRaDeg, 3) + " " +
                             Fixed(projection.centreDecDeg, 3));
    PrintField("field", Fixed(projection.fieldDeg, 3));
    PrintField("size", std::to_string(projection.widthPx) + "x" +
                           std::to_string(projection.heightPx));
    PrintField("date", ChartIsoDate(chart));
    if (ItemisedChartOutput(context))
        PrintField("chart-mjd", Fixed(params.chartMjd, 1));
    PrintField("label-fonts", NormalFaceName() + " / " + SymbolFaceName());
}

// The label magnitude is read from the common parameters rather than from `chart`, because the
// detail command stores a recomputed one there.
std::string Caption(const std::string& title, const ChartOptions& chart) {
    const StereographicProjection& projection = TheChartServiceState().projection;
    CaptionFacts facts;
    facts.title = title;
    facts.centreRaDeg = projection.centreRaDeg;
    facts.centreDecDeg = projection.centreDecDeg;
    facts.fieldWidthDeg = projection.fieldDeg;
    facts.fieldHeightDeg = projection.FieldAcrossHeightDeg();
    facts.isoDate = ChartIsoDate(chart);
    facts.limitMagnitude = chart.limitMagnitude;
    facts.labelMagnitude = TheHostContext().commonParams.labelMagnitude;
    return CaptionText(facts);
}

// Beyond this the stereographic chart stretches the sky at its edges.
void CheckField(const StereographicProjection& projection, const char* what) {
    // `fieldDeg` spans the picture's width, so a picture taller than wide covers more sky across
    // its height; the larger of the two counts. The 1e-9 lets a field right at the limit pass
    // despite rounding.
    const double widest = std::max(projection.fieldDeg, projection.FieldAcrossHeightDeg());
    if (widest > kLargestFieldDeg + 1e-9)
        throw UsageError(std::string(what) + " spans " + Fixed(widest, 1) +
                         " degrees across the picture; the chart shows at most " +
                         Fixed(kLargestFieldDeg, 0) + " (a smaller --field or a wider --size)");
}

// The field is checked before the session exists, so a refused one costs no catalogue load. Then
// the order matters: Calculate records the runs that DrawAll draws, the grid must lie under the
// stars, and the overlay's labels come on top. Leaving the function frees the catalogue through
// the session's destructor.
int RunChartCommand(CommandContext& context) {
    const ChartOptions& chart = context.options.chart;
    CheckField(TheChartServiceState().projection, "the chart");
    ChartSession session(context);
    PrintChartSetting(context, false);
    session.Calculate();
    session.DrawUnderlay();
    session.DrawAll();
    session.DrawOverlay(Caption(RegionTitle(chart.regionName), chart));
    session.WritePicture();
    session.PrintResults();
    return 0;
}

int RunDetailCommand(CommandContext& context) {
    const double raFrom = DegreesArgument(context.arguments[0]);
    const double raTo = DegreesArgument(context.arguments[1]);
    const double decFrom = DegreesArgument(context.arguments[2]);
    const double decTo = DegreesArgument(context.arguments[3]);
    // RA has no upper bound here, so a window across 0 degrees can be given as 350 to 370.
    if (raTo <= raFrom || decTo <= decFrom || decFrom < -90 || decTo > 90)
        throw UsageError("detail needs RA_FROM < RA_TO and -90 <= DEC_FROM < DEC_TO <= 90");

    // The detail view fills the picture with the window.
    const ChartOptions& chart = context.options.chart;
    StereographicProjection& projection = TheChartServiceState().projection;
    const double decCentre = (decFrom + decTo) / 2;
    // For RA 350 to 370 the middle is 360, which fmod turns into 0.
    projection.centreRaDeg = std::fmod((raFrom + raTo) / 2, 360.0);
    projection.centreDecDeg = decCentre;
    // A degree of RA shrinks with the cosine of the declination. For RA 80 to 90 and Dec 58 to 62
    // on 800x600, the width is 10 * 0.5 = 5 degrees; the height, expressed as a field across the
    // width, is 4 * 800 / 600 = 5.33. The larger wins, and the field becomes 1.1 * 5.33 = 5.87.
    const double widthDeg = (raTo - raFrom) * std::cos(decCentre * kRadiansPerDegree);
    const double heightDeg = (decTo - decFrom) * chart.widthPx / double(chart.heightPx);
    // The factor leaves a margin around the window, and the floor keeps a tiny window from giving
    // a field near zero.
    projection.fieldDeg = std::max(0.01, 1.1 * std::max(widthDeg, heightDeg));
    CheckField(projection, "the detail window");
    // Labelled as deep as any chart of the detail's field.
    TheHostContext().commonParams.labelMagnitude =
        LabelMagnitudeForField(chart.labelMagnitude, projection.fieldDeg, chart.limitMagnitude);

    ChartSession session(context);
    PrintChartSetting(context, true);
    PrintField("detail-window", context.arguments[0] + " " + context.arguments[1] + " " +
                                    context.arguments[2] + " " + context.arguments[3]);
    // The pass gets the corners as typed, not wrapped to 360 like the centre.
    session.DetailCalculate(raFrom, raTo, decFrom, decTo);
    session.DrawUnderlay();
    const int32_t drawnTrue = session.DrawDetail();
    session.DrawOverlay(Caption(TheChartTexts().detailTitle, chart));
    session.WritePicture();
    PrintField("objects-drawn", std::to_string(drawnTrue));
    session.PrintResults();
    return 0;
}

}  // namespace

void AddChartCommands(HostCommandLine& commandLine) {
    CLI::App& chart = commandLine.AddCommand(
        "chart", "load the catalogue, have the plug-in calculate and draw the chart, write it as"
                 " PNG",
        RunChartCommand);
    ChartOptionChoice chartOptions;
    chartOptions.tool = commandLine.Rules().toolOptions;
    commandLine.AddGroup(chart, ChartOptionGroup(chartOptions));
    CLI::App& detail = commandLine.AddCommand(
        "detail", "draw a detail view of an RA/Dec window (degrees) star by star, as PNG",
        RunDetailCommand, "RA_FROM RA_TO DEC_FROM DEC_TO", 4, 4);
    // The window's corners say where the detail view looks.
    ChartOptionChoice detailOptions = chartOptions;
    // Only the copy loses the place options, so chart keeps them; RunDetailCommand overwrites
    // centre and field anyway.
    detailOptions.place = false;
    commandLine.AddGroup(detail, ChartOptionGroup(detailOptions));
}
