/*
 * Drives the plug-in for one window: it sets the inputs that the plug-in reads from shared host
 * state, runs a calculation pass, draws the frame and keeps a list of where each star's symbol
 * landed. Render does all of this, while Redraw and Ring draw again from the last pass without
 * calculating. Hit tests and the selection ring work from the recorded list, so they are valid
 * only for the frame last drawn. RenderDetail borrows the same session and shared projection for
 * another view and empties the list. The remaining methods pass single requests to the plug-in and
 * print the outcome.
 */
#include "host/view/SkyChart.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/ChartCaption.h"
#include "host/ChartServiceState.h"
#include "host/ChartOptions.h"
#include "host/DescriptionReading.h"
#include "host/HostContext.h"
#include "host/HostOutput.h"
#include "plugin/HostVocabulary.h"

namespace {

constexpr int32_t kDescriptionBytes = 255;  // the plug-in's longest text
constexpr int32_t kCommandTextBytes = 128;
// Pixels around a hit rectangle that still count as pointing at the star:
// a faint star's symbol is one pixel.
constexpr int32_t kPointingSlackPx = 4;
constexpr int32_t kSelectionRingGapPx = 5;  // between the symbol and the ring

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// What the chart shows, as the PNG charts' caption says it.
std::string Caption(const SkyViewState& view, const StereographicProjection& projection,
                    const std::string& isoDate) {
    CaptionFacts facts;
    facts.centreRaDeg = view.CentreRaDeg();
    facts.centreDecDeg = view.CentreDecDeg();
    facts.fieldWidthDeg = projection.fieldDeg;
    facts.fieldHeightDeg = projection.FieldAcrossHeightDeg();
    facts.isoDate = isoDate;
    facts.limitMagnitude = view.LimitMagnitude();
    facts.labelMagnitude = view.LabelMagnitude();
    return CaptionText(facts);
}

}  // namespace

// Radius to the middle of the ring's pen: a symbol of radius 3 gets 3 + 5 = 8.
int32_t SelectionRingRadiusPx(const DrawnStarCentre& star) {
    return star.radiusPx + kSelectionRingGapPx;
}

// The session member is built before this body runs, so a constructor that throws there leaves no
// half-filled set of function pointers behind.
SkyChart::SkyChart(CommandContext& context) : context_(context), session_(context) {
    PluginLibrary& plugin = context.Plugin();
    getObjectRect_ = plugin.GetObjectRect();
    getObjectStrings_ = plugin.GetObjectStrings();
    getCatalogObject_ = plugin.GetCatalogObject();
    searchObjDialog_ = plugin.SearchObjDialog();
    showOptionsDialog_ = plugin.ShowOptionsDialog();
    advancedInfo_ = plugin.AdvancedInfo();
    getAdvancedInfoStrings_ = plugin.GetAdvancedInfoStrings();
}

SkyChart::~SkyChart() = default;

// Writes to the host context shared with the plug-in, not to this object, so it has to run before
// the calculation that depends on these values.
void SkyChart::SetParameters(const SkyViewState& view, const std::string& isoDate) {
    CommonParams& params = TheHostContext().commonParams;
    params.limitMagnitude = view.LimitMagnitude();
    params.labelMagnitude = view.LabelMagnitude();
    params.chartMjd = ModifiedJulianDate(isoDate);
}

void SkyChart::Render(const SkyViewState& view, int32_t widthPx, int32_t heightPx,
                      const std::string& isoDate) {
    // The projection goes into shared state before the pass and the drawing; the caption below
    // reads its field height from there as well.
    TheChartServiceState().projection = view.Projection(widthPx, heightPx);
    SetParameters(view, isoDate);
    session_.NewFrame(widthPx, heightPx);
    session_.Calculate();
    ++passes_;
    caption_ = Caption(view, TheChartServiceState().projection, isoDate);
    DrawFrame();

    int32_t stars = 0;
    // Runs include both ends, so 3 to 7 counts five stars; a run whose last index is below its
    // first is empty and adds nothing.
    for (const IndexRun& run : session_.Runs())
        if (run.last >= run.first) stars += run.last - run.first + 1;
    // Magnitudes are held as hundredths, so a limit of 650 prints as 6.50.
    PrintField("pass", std::to_string(passes_) + " field " + Fixed(view.FieldDeg(), 3) +
                           " limit " + Fixed(view.LimitMagnitude() / 100.0, 2) + " label " +
                           Fixed(view.LabelMagnitude() / 100.0, 2) + " centre " +
                           Fixed(view.CentreRaDeg(), 3) + " " + Fixed(view.CentreDecDeg(), 3) +
                           " size " + std::to_string(widthPx) + "x" + std::to_string(heightPx) +
                           " stars " + std::to_string(stars) + " runs " +
                           std::to_string(session_.Runs().size()));
    const std::string& boundaries = session_.BoundariesDrawn();
    PrintField("boundaries", boundaries.empty() ? "none" : boundaries);
    session_.PrintOverlayTexts();
    std::fflush(stdout);
}

// The pass number printed here is unchanged, which tells a reader of the log that nothing was
// calculated anew.
void SkyChart::Redraw() {
    DrawNewFrame();
    PrintField("redraw", std::to_string(passes_));
    std::fflush(stdout);
}

// Before the first pass there is no frame to draw again, so the index is just kept and the first
// Render picks it up.
void SkyChart::Ring(int32_t index) {
    if (index == ringed_) return;
    ringed_ = index;
    if (passes_ > 0) DrawNewFrame();
}

// Starts a blank frame of the same size, because drawing over the old one would leave the previous
// ring and labels visible.
void SkyChart::DrawNewFrame() {
    const ChartCanvas& old = session_.Canvas();
    session_.NewFrame(old.Width(), old.Height());
    DrawFrame();
}

// The order matters: the stars must be drawn before their places can be recorded, the recorded
// places give the ring's position, and the overlay comes last because it needs the ring to keep
// its labels clear.
void SkyChart::DrawFrame() {
    session_.DrawUnderlay();
    session_.DrawAll();
    RecordShownStars();
    std::vector<PixelDisc> rings;
    DrawnStarCentre star;
    // The reserved disc is larger than the ring itself: for a symbol of radius 3 it is 3 + 5 + 2 =
    // 10 pixels, which covers the pen's outer edge. A selected star that is not on this frame
    // reserves nothing.
    if (ringed_ && CentreOf(ringed_, star))
        rings.push_back({star.xPx, star.yPx, SelectionRingRadiusPx(star) + kSelectionRingPenPx});
    session_.DrawOverlay(caption_, rings);
}

// Rebuilds the list by pairing the nth star of the runs with the nth recorded symbol. A drawing
// that skipped a star or changed the order would shift every later index; the size check only
// keeps a short list from being read past its end.
void SkyChart::RecordShownStars() {
    // The plug-in draws the stars of the runs in order, one symbol each.
    const std::vector<DrawnStar>& drawn = TheChartServiceState().drawn;
    shown_.clear();
    size_t at = 0;
    for (const IndexRun& run : session_.Runs())
        for (int32_t index = run.first; index <= run.last && at < drawn.size(); ++index, ++at) {
            // The recorded place is the symbol's top left corner. A diameter of 5 gives radius 2
            // and a centre 2 pixels right and down; a one-pixel symbol has radius 0.
            const int32_t diameter = SymbolDiameterPx(drawn[at].sizeCode);
            shown_.push_back({index, drawn[at].x + diameter / 2, drawn[at].y + diameter / 2,
                              diameter / 2});
        }
}

// Index 0 stands for no star, both as the result and as the mark that no candidate has been met
// yet. A star whose rectangle the plug-in refuses is passed over.
int32_t SkyChart::StarAt(int32_t xPx, int32_t yPx) const {
    int32_t best = 0;
    double bestDistance = 0;
    for (const DrawnStarCentre& star : shown_) {
        PixelRect rect = {};
        if (!getObjectRect_(star.index, &rect)) continue;
        if (xPx < rect.left - kPointingSlackPx || xPx > rect.right + kPointingSlackPx ||
            yPx < rect.top - kPointingSlackPx || yPx > rect.bottom + kPointingSlackPx)
            continue;
        // Within a star's rectangle (its label included) the nearest symbol wins.
        const double distance =
            std::hypot(double(xPx - star.xPx), double(yPx - star.yPx)) - star.radiusPx;
        if (best == 0 || distance < bestDistance) {
            best = star.index;
            bestDistance = distance;
        }
    }
    return best;
}

bool SkyChart::CentreOf(int32_t index, DrawnStarCentre& centre) const {
    for (const DrawnStarCentre& star : shown_)
        if (star.index == index) {
            centre = star;
            return true;
        }
    return false;
}

// The buffer is zeroed and one byte longer than the size passed on, so a zero still follows a text
// that fills all 255 bytes.
std::string SkyChart::Description(int32_t index) const {
    char buffer[kDescriptionBytes + 1] = {};
    if (getObjectStrings_(index, buffer, kDescriptionBytes) <= 0) return {};
    return DescriptionInBuffer(buffer, kDescriptionBytes);
}

std::string SkyChart::NameAndDesignation(int32_t index) const {
    const std::string description = Description(index);
    const std::vector<std::string> lines = CodedLines(description);
    // Seven lines with a name, six without; the first is the kind ("Star").
    const size_t count = lines.size() >= 7 ? 2 : 1;
    std::string text;
    // Starts at 1 to leave out the kind. The second bound covers short descriptions: an empty one
    // gives an empty text.
    for (size_t i = 1; i < 1 + count && i < lines.size(); ++i) {
        if (!text.empty()) text += '\0';
        text += lines[i];
    }
    return text;
}

// Returns 0 when the plug-in gives no object.
int32_t SkyChart::HrNumber(int32_t index) const {
    CatalogObject object = {};
    object.fullDetail = 0;
    return getCatalogObject_(index, &object, sizeof object) > 0 ? object.hrNumber : 0;
}

SkyChart::Found SkyChart::Search() {
    unsigned char buffer[sizeof(SearchResult)] = {};
    Found found;
    const bool written = searchObjDialog_(kSearchActionFind, buffer, int32_t(sizeof buffer));
    // Copied out instead of cast, since a byte array need not be aligned for the structure.
    SearchResult result;
    std::memcpy(&result, buffer, sizeof result);
    // Both tests are needed: the call must report success and the catalogue code must be filled
    // in. Otherwise the result keeps index 0.
    if (written && result.catalogCode[0] != 0) {
        found.index = result.starIndex;
        found.raDeg = result.ra;
        found.decDeg = result.dec;
    }
    // Cancelled, or no such star (the plug-in has said so in a message box).
    PrintField("find", found.index == 0 ? "none"
                                        : std::to_string(found.index) + " hr " +
                                              std::to_string(HrNumber(found.index)) + " " +
                                              Fixed(found.raDeg, 4) + " " + Fixed(found.decDeg, 4));
    std::fflush(stdout);
    return found;
}

int32_t SkyChart::ShowOptions() {
    const int32_t result = showOptionsDialog_();
    PrintField("options", std::to_string(result));
    std::fflush(stdout);
    return result;
}

void SkyChart::RiseSet(int32_t index) {
    // Printed and flushed before the call, which can stay in a modal dialog until the user closes
    // it.
    PrintField("rise-set-star", std::to_string(index) + " hr " + std::to_string(HrNumber(index)));
    std::fflush(stdout);
    advancedInfo_(index, 0);
}

// The same export as Search, but with the caption action it fills in a text; a refusal gives an
// empty string, for which the menu has its own wording.
std::string SkyChart::SearchCaption() const {
    char text[kCommandTextBytes] = {};
    return searchObjDialog_(kSearchActionCaption, text, kCommandTextBytes) ? text : "";
}

std::string SkyChart::AdvancedCommandText() const {
    char text[kCommandTextBytes] = {};
    return getAdvancedInfoStrings_(text, kCommandTextBytes) ? text : "";
}

// Leaves the detail view's projection and parameters in shared state, so the chart's own come back
// only with the next Render. It counts as a pass, and its overlay is drawn without a ring.
int32_t SkyChart::RenderDetail(const SkyViewState& detailView, double raFromDeg, double raToDeg,
                               double decFromDeg, double decToDeg, int32_t widthPx,
                               int32_t heightPx, const std::string& isoDate) {
    TheChartServiceState().projection = detailView.Projection(widthPx, heightPx);
    SetParameters(detailView, isoDate);
    session_.NewFrame(widthPx, heightPx);
    session_.DetailCalculate(raFromDeg, raToDeg, decFromDeg, decToDeg);
    ++passes_;
    session_.DrawUnderlay();
    const int32_t drawnTrue = session_.DrawDetail();
    session_.DrawOverlay(Caption(detailView, TheChartServiceState().projection, isoDate));
    // With the list empty, StarAt answers 0 and CentreOf answers false until a chart frame is
    // drawn again.
    shown_.clear();  // the chart's stars are no longer where the frame shows them
    PrintField("detail", Fixed(raFromDeg, 3) + " " + Fixed(raToDeg, 3) + " " +
                             Fixed(decFromDeg, 3) + " " + Fixed(decToDeg, 3) + " drawn " +
                             std::to_string(drawnTrue));
    std::fflush(stdout);
    return drawnTrue;
}
