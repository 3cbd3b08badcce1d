/*
 * Drives the plug-in through one chart: load the catalogue, compute runs of star indices, draw
 * them, then write and report the picture. The calculation fills runs_, which both drawing ways
 * and the reports read, so it comes first. Drawing goes through the canvas published in
 * TheChartServiceState, whose log of symbols DrawOverlay and PrintResults use afterwards. As
 * everything lands on one bitmap, DrawUnderlay belongs before the stars and DrawOverlay after
 * them.
 */
#include "host/ChartSession.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "host/CatalogSteps.h"
#include "host/ChartDecorations.h"
#include "host/ChartServiceState.h"
#include "host/ChartLabels.h"
#include "host/ChartText.h"
#include "host/ConstellationLines.h"
#include "host/DescriptionReading.h"
#include "host/HostContext.h"
#include "host/HostFiles.h"
#include "host/HostOutput.h"
#include "host/HostTexts.h"
#include "plugin/HostExports.h"
#include "plugin/HostVocabulary.h"

namespace {

// Labels wait until every symbol is drawn (DrawOverlay draws them).
class DeferringLabels {
public:
    DeferringLabels() { TheChartServiceState().deferLabels = true; }
    // Runs on an exception too, so a failed drawing does not leave later labels waiting.
    ~DeferringLabels() { TheChartServiceState().deferLabels = false; }
};

// Numbers with single spaces between them: {3, -1} gives "3 -1". The long long elements take
// 32-bit coordinates and indices without narrowing.
std::string Joined(std::initializer_list<long long> numbers) {
    std::string text;
    for (long long number : numbers) {
        if (!text.empty()) text += ' ';
        text += std::to_string(number);
    }
    return text;
}

std::string RectText(const PixelRect& rect) {
    return Joined({rect.left, rect.top, rect.right, rect.bottom});
}

constexpr char kBoundaryFileName[] = "constbnd.dat";

// The boundary file to draw: the one asked for, or the one beside the host
// if it is there; empty for none.
std::string BoundaryFilePath(const ChartOptions& chart) {
    // A file that was asked for is returned unchecked, so that ReadBoundaryFile reports it when it
    // cannot be read. Only the default file may be absent without an error.
    if (chart.boundariesPath == "off") return {};
    if (!chart.boundariesPath.empty()) return chart.boundariesPath;
    const std::string besideHost = HostFolder() + kBoundaryFileName;
    return FileExists(besideHost) ? besideHost : "";
}

std::vector<BoundarySegment> ReadBoundaryFile(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text))
        throw std::runtime_error("cannot read the constellation boundaries " + path);
    try {
        return ParseBoundarySegments(text);
    } catch (const BoundaryFileError& error) {
        // The parser sees only the text, so the path is put in front of its message here.
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

// Turns a Windows colour back into RRGGBB with red first: 0x0000FF, pure red, gives "ff0000". The
// higher byte is ignored; six digits and the terminating zero fit the buffer.
std::string ColourText(uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", unsigned(colour & 0xFF),
                  unsigned((colour >> 8) & 0xFF), unsigned((colour >> 16) & 0xFF));
    return text;
}

// The detailed lines appear when the command's rules print results or when --list-stars asks for
// them.
bool ItemisedChartOutput(const CommandContext& context) {
    return context.rules.printResults || context.options.chart.listStars;
}

ChartSession::ChartSession(CommandContext& context)
    : chart_(context.options.chart), printResults_(context.rules.printResults),
      itemised_(ItemisedChartOutput(context)) {
    PluginLibrary& plugin = context.Plugin();
    // All entry points are fetched before InitCatalog runs, so a failure to get one leaves no
    // loaded catalogue behind.
    auto initCatalog = plugin.InitCatalog();
    getCatalogObject_ = plugin.GetCatalogObject();
    calculate_ = plugin.Calculate();
    detailCalculate_ = plugin.DetailCalculate();
    drawAll_ = plugin.DrawAll();
    detailBeginDraw_ = plugin.DetailBeginDraw();
    drawObject_ = plugin.DrawObject();
    detailEndDraw_ = plugin.DetailEndDraw();
    getObjectRect_ = plugin.GetObjectRect();
    freeCatalog_ = plugin.FreeCatalog();

    RequireDataFiles(context);
    // Labels are measured in the pass already.
    RegisterLabelFonts(chart_.fontFiles);
    // A failed load throws without FreeCatalog; only a successful one is paired with it, below or
    // in the destructor.
    if (!initCatalog())
        throw std::runtime_error(std::string("the catalogue did not load (InitCatalog failed; ") +
                                 kStarsAFileName + " and " + kStarsBFileName +
                                 " must be in the current folder)");

    // The destructor does not run when a constructor throws, so the catalogue loaded above has to
    // be released here.
    try {
        canvas_ = std::make_unique<ChartCanvas>(chart_.widthPx, chart_.heightPx, kSkyBackground);
    } catch (...) {
        freeCatalog_();
        throw;
    }
    // From here on the chart services draw on this canvas; the session keeps ownership and the
    // shared state holds a plain pointer.
    TheChartServiceState().canvas = canvas_.get();
}

ChartSession::~ChartSession() {
    // Cleared first, so the services no longer point at the canvas while the catalogue is freed;
    // canvas_ itself is destroyed after this body.
    TheChartServiceState().canvas = nullptr;
    freeCatalog_();
}

// Lets the plug-in choose the stars and collects the index runs it reports through RecordRun. The
// recording object has to live for the whole call, since it ties that callback to runs_.
void ChartSession::Calculate() {
    RecordingRuns recording(runs_);
    calculate_(RecordRun);
}

// The same collection as in Calculate, for an explicit range of RA and Dec.
void ChartSession::DetailCalculate(double raFrom, double raTo, double decFrom, double decTo) {
    RecordingRuns recording(runs_);
    detailCalculate_(raFrom, raTo, decFrom, decTo, 0, 0, 0, 0, RecordRun);
}

void ChartSession::DrawAll() {
    // The log has to hold this drawing alone: PrintResults pairs symbols with stars by position,
    // and leftovers would shift every pair.
    TheChartServiceState().drawn.clear();
    TheChartServiceState().missingGlyphs = 0;
    HandingOutRanges ranges(runs_);
    DeferringLabels deferring;
    // The plug-in draws in one call and asks for the recorded runs through HandOutRange, so
    // `ranges` has to outlive it.
    drawAll_(canvas_->Dc(), 0, 0, canvas_->Width(), canvas_->Height(), HandOutRange);
}

// Draws the same runs one star at a time, between the plug-in's begin and end calls. The result
// counts the calls that returned true, which is not read from the symbol log.
int32_t ChartSession::DrawDetail() {
    TheChartServiceState().drawn.clear();
    TheChartServiceState().missingGlyphs = 0;
    DeferringLabels deferring;
    const HDC dc = canvas_->Dc();
    detailBeginDraw_(dc, 0, 0, 0, 0);
    int32_t drawnTrue = 0;
    for (const IndexRun& run : runs_)
        for (int32_t index = run.first; index <= run.last; ++index)
            if (drawObject_(dc, 0, 0, canvas_->Width(), canvas_->Height(), index)) ++drawnTrue;
    detailEndDraw_();
    return drawnTrue;
}

void ChartSession::DrawUnderlay() {
    const StereographicProjection& projection = TheChartServiceState().projection;
    if (chart_.grid) DrawGridLines(canvas_->Dc(), projection);
    const std::string path = BoundaryFilePath(chart_);
    if (!path.empty()) {
        DrawBoundaryLines(canvas_->Dc(), projection, BoundaryLinesJ2000(ReadBoundaryFile(path)));
        // Noted only after reading and drawing succeeded; PrintResults writes "none" while it is
        // empty.
        boundariesDrawn_ = path;
    }
}

// Finishes the picture in a fixed order: plan the panels, place the star labels around them, then
// draw the panels. The plan has to come first because the labels keep clear of its boxes, and the
// symbols must already be logged because both steps work from them.
void ChartSession::DrawOverlay(const std::string& caption, const std::vector<PixelDisc>& rings) {
    ChartServiceState& host = TheChartServiceState();
    const HDC dc = canvas_->Dc();
    const DecorationFont font(kDecorationFontPx);
    // The colour classes mean something only when the plug-in used them.
    const bool inColour =
        std::any_of(host.drawn.begin(), host.drawn.end(), [&](const DrawnStar& star) {
            // Both sides are plain 24-bit values: DrawSymbol masks the colour it logs, and the
            // option is parsed from six digits. One differing star is enough to show the colour
            // classes.
            return star.colour != COLORREF(chart_.defaultColour);
        });
    std::vector<PixelBox> symbols;
    for (const DrawnStar& star : host.drawn) symbols.push_back(SymbolBox(star));
    overlay_ = PlanChartOverlay(dc, font.Get(), host.projection, caption,
                                LegendSizes(TheHostContext().commonParams.limitMagnitude,
                                            chart_.maxSymbolSize),
                                inColour ? LegendColours() : std::vector<LegendColour>{},
                                symbols);
    // Removed before KeepClear is asked and before the overlay is drawn, so numbers without grid
    // lines neither appear nor push star labels aside.
    if (!chart_.grid) overlay_.gridLabels.clear();
    DrawStarLabels(dc, host.Fonts(), host.drawn, overlay_.frame, overlay_.KeepClear(), rings,
                   &host.missingGlyphs);
    DrawChartOverlay(dc, font.Get(), overlay_);
    // Counted afresh for each overlay and kept apart from host.missingGlyphs, which covers the
    // star labels in their own fonts.
    overlayMissingGlyphs_ = 0;
    for (const std::string& text : OverlayTexts())
        overlayMissingGlyphs_ += MissingGlyphsIn(dc, font.Get(), text);
}

// Lists the texts whose glyphs DrawOverlay checks. Parts that are not shown add nothing, and the
// colour title is listed only when there are colour classes. A new text in the overlay has to be
// added here to be counted.
std::vector<std::string> ChartSession::OverlayTexts() const {
    const ChartTexts& texts = TheChartTexts();
    std::vector<std::string> drawn;
    if (!overlay_.caption.empty()) drawn.push_back(overlay_.caption);
    const LegendPanel& legend = overlay_.legend;
    if (legend.shown) {
        drawn.push_back(texts.legendMagnitude);
        for (const LegendSize& size : legend.sizes) drawn.push_back(size.text);
        if (!legend.colours.empty()) drawn.push_back(texts.legendColour);
        for (const LegendColour& colour : legend.colours) drawn.push_back(colour.text);
    }
    if (overlay_.compass.shown) {
        drawn.push_back(texts.north);
        drawn.push_back(texts.east);
    }
    for (const PlacedText& label : overlay_.gridLabels) drawn.push_back(label.text);
    return drawn;
}

// The caption line is printed even when empty or when the output is not itemised; the other lines
// need itemised_.
void ChartSession::PrintOverlayTexts() const {
    const ChartTexts& texts = TheChartTexts();
    PrintField("caption", overlay_.caption);
    if (!itemised_) return;
    if (overlay_.legend.shown) {
        PrintField("legend-title", texts.legendMagnitude);
        if (!overlay_.legend.colours.empty()) PrintField("legend-title", texts.legendColour);
    }
    if (overlay_.compass.shown)
        PrintField("compass", std::string(texts.north) + " " + texts.east);
    for (const PlacedText& label : overlay_.gridLabels) PrintField("grid-text", label.text);
    PrintField("overlay-missing-glyphs", std::to_string(overlayMissingGlyphs_));
}

// Replaces the canvas only. The projection keeps its width and height, so a frame of another size
// also needs those set by the caller.
void ChartSession::NewFrame(int32_t widthPx, int32_t heightPx) {
    // Made before the old one goes: a failure leaves the last frame in place.
    auto fresh = std::make_unique<ChartCanvas>(widthPx, heightPx, kSkyBackground);
    // Repointed before the assignment below destroys the old canvas, so the shared pointer never
    // refers to a deleted one.
    TheChartServiceState().canvas = fresh.get();
    canvas_ = std::move(fresh);
}

void ChartSession::WritePicture() {
    WritePng(*canvas_, chart_.outPath);
    // Reached only when WritePng did not throw, so the line names a file that was written.
    PrintField("png", AbsolutePath(chart_.outPath));
}

void ChartSession::PrintOverlay() const {
    const LegendPanel& legend = overlay_.legend;
    if (legend.shown) {
        PrintField("legend", RectText({legend.box.left, legend.box.top, legend.box.right,
                                       legend.box.bottom}));
        // Bounded by both lists, so an entry without a planned centre is left out instead of being
        // read past the end.
        for (size_t i = 0; i < legend.sizes.size() && i < legend.sizeCentres.size(); ++i)
            PrintField("legend-size", Joined({legend.sizes[i].magnitude, legend.sizes[i].sizeCode,
                                              legend.sizeCentres[i].xPx,
                                              legend.sizeCentres[i].yPx}));
        for (size_t i = 0; i < legend.colours.size() && i < legend.colourCentres.size(); ++i)
            PrintField("legend-colour", ColourText(uint32_t(legend.colours[i].colour)) + " " +
                                            Joined({legend.colourCentres[i].xPx,
                                                    legend.colourCentres[i].yPx}) +
                                            " " + legend.colours[i].text);
    }
    // The same boxes that the star labels were kept clear of, so a reader of the output can
    // compare the two.
    for (const PixelBox& box : overlay_.KeepClear())
        PrintField("panel", RectText({box.left, box.top, box.right, box.bottom}));
    for (const PlacedText& label : overlay_.gridLabels)
        PrintField("grid-label", RectText({label.box.left, label.box.top, label.box.right,
                                           label.box.bottom}) +
                                     " " + label.text);
}

// Sums the inclusive runs: 10 to 12 and 40 to 41 give 3 + 2 = 5. A reversed run counts as nothing
// instead of lowering the sum.
int32_t ChartSession::StarsInRuns() const {
    int32_t count = 0;
    for (const IndexRun& run : runs_)
        if (run.last >= run.first) count += run.last - run.first + 1;
    return count;
}

void ChartSession::PrintResults() {
    const ChartServiceState& host = TheChartServiceState();
    PrintOverlayTexts();
    PrintField("boundaries", boundariesDrawn_.empty() ? "none" : boundariesDrawn_);
    // Counts the stars chosen by the calculation; the symbols logged while drawing are reported
    // separately.
    PrintField("stars-shown", std::to_string(StarsInRuns()));
    if (itemised_) {
        PrintField("symbols-drawn", std::to_string(host.drawn.size()));
        PrintField("missing-glyphs", std::to_string(host.missingGlyphs));
    }
    PrintField("runs", std::to_string(runs_.size()));
    if (itemised_)
        for (const IndexRun& run : runs_) PrintField("run", Joined({run.first, run.last}));

    if (chart_.listStars) {
        // The plug-in draws the stars of the runs in order, one symbol each,
        // so the n-th symbol drawn is the n-th star of the runs.
        size_t drawnAt = 0;
        for (const IndexRun& run : runs_) {
            // With runs 10 to 12 and 40 to 41, symbol 3 belongs to star 40. drawnAt advances in
            // the loop header, so the `continue` below keeps the pairing intact.
            for (int32_t index = run.first; index <= run.last; ++index, ++drawnAt) {
                CatalogObject object = {};
                object.fullDetail = 0;
                // A star whose record cannot be fetched is still listed, with 0 as its HR number,
                // so no line goes missing.
                const int32_t hr =
                    getCatalogObject_(index, &object, sizeof object) > 0 ? object.hrNumber : 0;
                PixelRect rect = {};
                const bool shown = getObjectRect_(index, &rect);
                // Happens when fewer symbols were logged than the runs have stars; the remaining
                // stars are still listed.
                if (drawnAt >= host.drawn.size()) {
                    PrintField("star", Joined({index, hr}) + " not-drawn");
                    continue;
                }
                const DrawnStar& star = host.drawn[drawnAt];
                PrintField("star", Joined({index, hr, star.x, star.y, star.sizeCode,
                                           SymbolDiameterPx(star.sizeCode)}) +
                                       " " + ColourText(star.colour) + " " +
                                       (shown ? RectText(rect) : "no-rect"));
                // These are the position and width the plug-in asked for; the label-placed line
                // gives the box where the host drew the label.
                if (star.labelled) {
                    PrintField("star-label",
                               Joined({index, star.labelX, star.labelY, star.labelWidth}) + " " +
                                   ReadableLine(star.label));
                    // The exact bytes, for a tool that reads them.
                    if (printResults_)
                        PrintField("star-label-bytes",
                                   Joined({index}) + " " +
                                       HexBytes(star.label.data(), star.label.size()));
                }
                if (star.labelPlaced)
                    PrintField("label-placed",
                               Joined({index, star.placedX, star.placedY,
                                       star.placedX + star.labelWidth,
                                       star.placedY + star.placedHeight}));
                if (star.labelLeftOut) PrintField("label-left-out", Joined({index}));
            }
        }
    }
    if (chart_.listStars) PrintOverlay();
    for (int32_t index : chart_.objectRects) {
        // The rectangle is printed even when the answer is false, so the -1 values show whether
        // the call left it untouched.
        PixelRect rect = {-1, -1, -1, -1};
        const bool shown = getObjectRect_(index, &rect);
        PrintField("object-rect",
                   Joined({index}) + (shown ? " true " : " false ") + RectText(rect));
    }
}
