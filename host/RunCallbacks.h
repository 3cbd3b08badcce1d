#pragma once
// The host's RunCallback and RangeCallback. The plug-in calls them with no
// context of their own, so they work on the lists that a RecordingRuns and a
// HandingOutRanges in scope name; outside such a scope RecordRun keeps
// nothing and HandOutRange hands out nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plugin/CallingConvention.h"

// A run of consecutive star indices, first to last inclusive.
struct IndexRun {
    int32_t first = 0;
    int32_t last = 0;
};

// Calculate's and DetailCalculate's RunCallback: appends the run.
void BSC_STDCALL RecordRun(int32_t first, int32_t last);
// DrawAll's RangeCallback: the next range, or 0 when all are handed out.
uint8_t BSC_STDCALL HandOutRange(int32_t* first, int32_t* last);

// `runs` is emptied and takes what RecordRun is told for the scope's
// duration; the list of an enclosing scope is current again afterwards.
class RecordingRuns {
public:
    explicit RecordingRuns(std::vector<IndexRun>& runs);
    ~RecordingRuns();
    RecordingRuns(const RecordingRuns&) = delete;
    RecordingRuns& operator=(const RecordingRuns&) = delete;

private:
    std::vector<IndexRun>* outer_;
};

// HandOutRange hands out `ranges` in order for the scope's duration.
class HandingOutRanges {
public:
    explicit HandingOutRanges(const std::vector<IndexRun>& ranges);
    ~HandingOutRanges();
    HandingOutRanges(const HandingOutRanges&) = delete;
    HandingOutRanges& operator=(const HandingOutRanges&) = delete;

    // How often the plug-in asked for a range so far, the last "no more" included.
    int32_t Requests() const;
};

// A test instrument's look into every call of either callback, before it
// answers, with the callback's name; null: none.
void WatchRunCallbacks(void (*watcher)(const char* callback));
