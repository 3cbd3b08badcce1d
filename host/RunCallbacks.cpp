/*
 * Connects context-free plug-in callbacks to lists owned by the caller, through file-level
 * pointers that the scope objects set and clear. Only the addresses are kept, so a list must
 * outlive its scope object.
 */
#include "host/RunCallbacks.h"

namespace {

std::vector<IndexRun>* g_runsBeingRecorded = nullptr;
const std::vector<IndexRun>* g_rangesToHandOut = nullptr;
size_t g_nextRange = 0;
int32_t g_rangeRequests = 0;
void (*g_watcher)(const char*) = nullptr;

}  // namespace

void BSC_STDCALL RecordRun(int32_t first, int32_t last) {
    if (g_watcher) g_watcher("RunCallback");
    if (g_runsBeingRecorded) g_runsBeingRecorded->push_back({first, last});
}

uint8_t BSC_STDCALL HandOutRange(int32_t* first, int32_t* last) {
    if (g_watcher) g_watcher("RangeCallback");
    // Counted before the checks, so refusals count too: two ranges read until the first 0 make
    // three requests.
    ++g_rangeRequests;
    if (!g_rangesToHandOut || g_nextRange >= g_rangesToHandOut->size() || !first || !last)
        return 0;
    // The position advances only here, so a request with a null pointer uses up no range.
    const IndexRun& range = (*g_rangesToHandOut)[g_nextRange++];
    *first = range.first;
    *last = range.last;
    return 1;
}

// The enclosing scope's list is remembered in outer_ so the destructor can put it back.
RecordingRuns::RecordingRuns(std::vector<IndexRun>& runs) : outer_(g_runsBeingRecorded) {
    runs.clear();
    g_runsBeingRecorded = &runs;
}

RecordingRuns::~RecordingRuns() { g_runsBeingRecorded = outer_; }

HandingOutRanges::HandingOutRanges(const std::vector<IndexRun>& ranges) {
    g_rangesToHandOut = &ranges;
    g_nextRange = 0;
    g_rangeRequests = 0;
}

HandingOutRanges::~HandingOutRanges() { g_rangesToHandOut = nullptr; }

int32_t HandingOutRanges::Requests() const { return g_rangeRequests; }

void WatchRunCallbacks(void (*watcher)(const char* callback)) { g_watcher = watcher; }
