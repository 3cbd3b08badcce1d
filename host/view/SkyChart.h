#pragma once
// The plug-in as the sky window uses it: the catalogue loaded for the
// window's life, a calculation pass and a drawing per view, hit tests with
// GetObjectRect, descriptions with GetObjectStrings, and the plug-in's
// commands (search, star-colour option, rising and setting). Each pass and
// each answer is also printed as a "label: value" line, for tests and for a
// person watching the console.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/ChartSession.h"
#include "host/HostCommands.h"
#include "host/view/SkyViewState.h"
#include "plugin/PluginExports.h"

// The centre of a drawn star's symbol, in chart pixels.
struct DrawnStarCentre {
    int32_t index = 0;
    int32_t xPx = 0;
    int32_t yPx = 0;
    int32_t radiusPx = 0;
};

// The ring the window draws round the selected star: its pen, and its radius
// to the middle of the pen.
constexpr int32_t kSelectionRingPenPx = 2;
int32_t SelectionRingRadiusPx(const DrawnStarCentre& star);

class SkyChart {
public:
    // Loads the catalogue (InitCatalog); throws as ChartSession does.
    explicit SkyChart(CommandContext& context);
    ~SkyChart();  // FreeCatalog, which saves the star-colour option
    SkyChart(const SkyChart&) = delete;
    SkyChart& operator=(const SkyChart&) = delete;

    // A calculation pass for the view and a fresh frame drawn from it.
    void Render(const SkyViewState& view, int32_t widthPx, int32_t heightPx,
                const std::string& isoDate);
    // The frame drawn again from the last pass (after the colours changed).
    void Redraw();
    // The star the window rings (0 for none): the frames keep their labels
    // clear of the ring; a change draws the frame again.
    void Ring(int32_t index);
    const ChartCanvas& Frame() const { return session_.Canvas(); }
    int32_t Passes() const { return passes_; }

    // The shown star nearest to a chart pixel whose GetObjectRect holds it
    // (with a few pixels to spare for the faintest), or 0.
    int32_t StarAt(int32_t xPx, int32_t yPx) const;
    // The symbol of a shown star; false when it is not on the frame.
    bool CentreOf(int32_t index, DrawnStarCentre& centre) const;
    // Stars of the frame in catalogue (brightness) order.
    const std::vector<DrawnStarCentre>& Shown() const { return shown_; }

    // GetObjectStrings' text, its lines ending in code 0; empty when refused.
    std::string Description(int32_t index) const;
    int32_t HrNumber(int32_t index) const;
    // The description's name line (when the star has one) and designation
    // line, coded, joined by a code 0: how a person tells the star.
    std::string NameAndDesignation(int32_t index) const;

    // SearchObjDialog: the star found (index, J2000 place), or index 0.
    struct Found {
        int32_t index = 0;
        double raDeg = 0;
        double decDeg = 0;
    };
    Found Search();
    // ShowOptionsDialog's result.
    int32_t ShowOptions();
    // AdvancedInfo for a star: the host's rising/setting dialog.
    void RiseSet(int32_t index);
    // The plug-in's command texts, in the code page of the process.
    std::string SearchCaption() const;
    std::string AdvancedCommandText() const;

    // A detail view of the sky around a place, drawn star by star into a
    // frame of its own; returns how many DrawObject calls answered true.
    // The next Render brings the chart back.
    int32_t RenderDetail(const SkyViewState& detailView, double raFromDeg, double raToDeg,
                         double decFromDeg, double decToDeg, int32_t widthPx, int32_t heightPx,
                         const std::string& isoDate);

private:
    void SetParameters(const SkyViewState& view, const std::string& isoDate);
    void DrawFrame();
    void DrawNewFrame();
    void RecordShownStars();

    CommandContext& context_;
    ChartSession session_;
    GetObjectRectFn getObjectRect_;
    GetObjectStringsFn getObjectStrings_;
    GetCatalogObjectFn getCatalogObject_;
    SearchObjDialogFn searchObjDialog_;
    ShowOptionsDialogFn showOptionsDialog_;
    AdvancedInfoFn advancedInfo_;
    GetAdvancedInfoStringsFn getAdvancedInfoStrings_;

    std::string caption_;
    std::vector<DrawnStarCentre> shown_;
    int32_t passes_ = 0;
    int32_t ringed_ = 0;
};
