// view: the sky window, the plug-in used as a person uses it in the host.
// The window opens before the catalogue loads, so the plug-in's message
// boxes while it loads have it as their owner; closing it frees the
// catalogue (which saves the star-colour option) before the plug-in is
// unloaded.
#include <cstdio>

#include "host/CatalogSteps.h"
#include "host/ChartOptions.h"
#include "host/HostCommands.h"
#include "host/UserCommands.h"
#include "host/HostOutput.h"
#include "host/RiseSetDialog.h"
#include "host/view/SkyChart.h"
#include "host/view/SkyWindow.h"

namespace {

int RunViewCommand(CommandContext& context) {
    const HostOptions& options = context.options;
    const ChartOptions& chart = options.chart;
    // Missing data files are the user's error, told before any window opens.
    RequireDataFiles(context);

    RiseSetDialogSetup riseSet;
    riseSet.observer.latitudeDegrees = options.latitudeDegrees;
    riseSet.observer.longitudeEastDegrees = options.longitudeEastDegrees;
    riseSet.utcOffsetHours = options.utcOffsetHours;
    riseSet.exactValues = context.rules.exactRiseSetValues;
    SetUpRiseSetDialog(riseSet);

    SkyWindowSetup setup;
    setup.title = options.mainWindowTitle;
    setup.isoDate = ChartIsoDate(chart);
    setup.chartWidthPx = chart.widthPx;
    setup.chartHeightPx = chart.heightPx;
    setup.pngPath = chart.outPath;
    const SkyViewState view(chart.centreRaDeg, chart.centreDecDeg, chart.fieldDeg,
                            chart.limitMagnitude, chart.labelMagnitude);

    SkyWindow window(setup, view);
    int exitCode = 0;
    {
        SkyChart sky(context);
        window.Attach(sky);
        exitCode = window.RunMessageLoop();
    }
    PrintField("free-catalog", "called");
    std::fflush(stdout);
    return exitCode;
}

}  // namespace

void AddViewCommand(HostCommandLine& commandLine) {
    CLI::App& view = commandLine.AddCommand(
        "view",
        "open the sky window: drag to pan, wheel to zoom, click a star; Find, Options,"
        " Rising/Setting, Date and Save as PNG from the menu (F1 lists the keys)",
        RunViewCommand, "", 0, 0, CommandKind::Window);
    commandLine.AddGroup(view, ChartOptionGroup());
    commandLine.AddGroup(view, ObserverOptions());
}
