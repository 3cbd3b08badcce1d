#pragma once
// One chart from loading the catalogue to freeing it: the plug-in's chart
// exports, the runs a pass reports, the canvas the stars are drawn on, and
// what the chart and detail commands print about it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ChartCanvas.h"
#include "host/ChartDecorations.h"
#include "host/HostCommands.h"
#include "plugin/PluginExports.h"
#include "host/RunCallbacks.h"

// Height of the caption, legend and grid labels.
constexpr int32_t kDecorationFontPx = 11;

// Whether the chart and detail commands print every run and the drawing's
// diagnostics (symbols drawn, missing glyphs, the chart's MJD): the test
// driver always, the user's host with --list-stars; a person gets a summary.
bool ItemisedChartOutput(const CommandContext& context);

class ChartSession {
public:
    // Applies the star-colour option, loads the catalogue (InitCatalog) and
    // makes the canvas. Throws std::runtime_error when the catalogue does
    // not load, PluginError when an export is missing.
    explicit ChartSession(CommandContext& context);
    // Frees the catalogue.
    ~ChartSession();
    ChartSession(const ChartSession&) = delete;
    ChartSession& operator=(const ChartSession&) = delete;

    // The calculation pass for the whole chart, or for a detail window.
    void Calculate();
    void DetailCalculate(double raFrom, double raTo, double decFrom, double decTo);

    // Draws the stars of the recorded runs: all at once through DrawAll, or
    // one by one as a detail view; the latter returns how many DrawObject
    // calls answered true.
    void DrawAll();
    int32_t DrawDetail();

    // The grid lines under the stars.
    void DrawUnderlay();
    // After the stars: their labels, then grid labels, N/E marker, caption
    // (UTF-8) and legend. The labels keep clear of all these and of `rings`
    // that a window draws over the chart.
    void DrawOverlay(const std::string& caption, const std::vector<PixelDisc>& rings = {});

    // Writes the PNG and prints where.
    void WritePicture();

    // A fresh canvas of this size, sky-coloured, for the next frame of a
    // window that redraws (the sky window); the chart host draws on it.
    void NewFrame(int32_t widthPx, int32_t heightPx);
    const ChartCanvas& Canvas() const { return *canvas_; }
    // The runs of visible stars that the last pass reported.
    const std::vector<IndexRun>& Runs() const { return runs_; }
    // The constellation boundary file the last frame drew, or empty.
    const std::string& BoundariesDrawn() const { return boundariesDrawn_; }

    // What the overlay says: the caption; itemised (ItemisedChartOutput)
    // also the legend's headings, the compass's letters, the grid labels'
    // texts and how many characters of them the chart's font has no glyph
    // for.
    void PrintOverlayTexts() const;

    // The summary lines: stars shown, runs (each run itemised as
    // ItemisedChartOutput says); with --list-stars one line per
    // star; with --object-rect the asked rectangles.
    void PrintResults();

private:
    int32_t StarsInRuns() const;
    // Every text the overlay drew, UTF-8.
    std::vector<std::string> OverlayTexts() const;
    // The legend's samples, the panels and the grid labels, as drawn.
    void PrintOverlay() const;

    const ChartOptions& chart_;
    const bool printResults_;  // SessionRules::printResults
    const bool itemised_;  // ItemisedChartOutput
    GetCatalogObjectFn getCatalogObject_;
    CalculateFn calculate_;
    DetailCalculateFn detailCalculate_;
    DrawAllFn drawAll_;
    DetailBeginDrawFn detailBeginDraw_;
    DrawObjectFn drawObject_;
    DetailEndDrawFn detailEndDraw_;
    GetObjectRectFn getObjectRect_;
    FreeCatalogFn freeCatalog_;

    std::unique_ptr<ChartCanvas> canvas_;
    std::vector<IndexRun> runs_;
    ChartOverlay overlay_;
    int32_t overlayMissingGlyphs_ = 0;
    std::string boundariesDrawn_;  // the boundary file drawn, if any
};

// Colour as "rrggbb" from a Windows RGB value.
std::string ColourText(uint32_t colour);
