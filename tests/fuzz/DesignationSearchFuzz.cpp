// The designation search over arbitrary STARSA.DAT/STARSB.DAT pairs, with an
// arbitrary star count and search request. The in-memory platform maps each
// file into an allocation of exactly its size, so a read outside a view is
// caught by ASan; the answer is checked against a plain scan of the bytes.
//
// Input: starCount (int32), searchMode, constellation, flamsteedNumber,
// bayerLetter, bayerIndex, serpensBothParts, flags (bit 0: STARSA.DAT
// missing, bit 1: STARSB.DAT missing), then the two files as in FuzzInput.h.
#include <algorithm>
#include <cstring>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "FuzzInput.h"
#include "TestTexts.h"
#include "catalog/DataFileRecords.h"
#include "dialogs/StarSearch.h"

namespace {

#define REQUIRE(condition) \
    do {                   \
        if (!(condition)) __builtin_trap(); \
    } while (0)

// The first record, counted from 1, whose designation and constellation match;
// 0 when none does. Records past starCount or past the end of STARSA.DAT, and
// second records that do not have their first four bytes inside STARSB.DAT,
// never match; nor does anything when the constellation asked for is 0, the
// number of no record.
int32_t FirstMatch(const std::vector<uint8_t>& starsA, const std::vector<uint8_t>& starsB,
                   int32_t starCount, const SearchRequest& request) {
    if (request.constellation == 0) return 0;
    const int64_t records = int64_t(starsA.size() / sizeof(StarsARecord));
    for (int64_t i = 0; i < records && i < starCount; ++i) {
        StarsARecord a;
        std::memcpy(&a, starsA.data() + i * int64_t(sizeof a), sizeof a);
        if (a.detailOffset < 0 || int64_t(a.detailOffset) + 4 > int64_t(starsB.size())) continue;
        const uint8_t* b = starsB.data() + a.detailOffset;
        bool match;
        if (request.searchMode == SearchMode::bayer) {
            match = char(b[1]) == request.bayerLetter &&
                    (request.bayerIndex == ' ' || char(b[2]) == request.bayerIndex);
        } else {
            match = b[0] == request.flamsteedNumber;
        }
        const int constellation = b[3];
        if (match && (constellation == request.constellation ||
                      (request.serpensBothParts && constellation == request.constellation + 1)))
            return int32_t(i + 1);
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzConsumer input(data, size);
    const int32_t starCount = input.Take<int32_t>();
    SearchRequest request;
    request.searchMode = SearchMode(input.Byte());
    request.constellation = input.Byte();
    request.flamsteedNumber = input.Byte();
    request.bayerLetter = char(input.Byte());
    request.bayerIndex = char(input.Byte());
    request.serpensBothParts = (input.Byte() & 1) != 0;
    const uint8_t flags = input.Byte();
    const FuzzFiles files = SplitFuzzInput(input.Rest(), input.RestSize());

    FakeHost host;
    host.recordCalls = false;
    FakePlatform platform;
    if ((flags & 1) == 0) platform.files[kStarsAFileName] = files.starsA;
    if ((flags & 2) == 0) platform.files[kStarsBFileName] = files.starsB;
    Plugin plugin(host, platform);
    StartPlugin(plugin, TestStringLoader());
    // A table of up to one star more than STARSA.DAT holds records: the scan
    // meets every bound a larger count would.
    const int64_t records = int64_t(files.starsA.size() / kStarsARecordSize);
    const int32_t tableStars =
        starCount <= 0 ? 0 : int32_t(std::min<int64_t>(starCount, records + 1));
    StarTable table;
    for (int32_t i = 0; i < tableStars; ++i) table.Add(StarEntry{}, "");
    SearchState search;
    search.request = request;

    const SearchOutcome outcome = SearchByDesignation(plugin, table, search);
    REQUIRE(platform.live == 0);            // views and files released
    REQUIRE(platform.messages.empty());     // the search shows no message of its own

    // An empty file cannot be mapped.
    const bool mappable = (flags & 3) == 0 && !files.starsA.empty() && !files.starsB.empty();
    REQUIRE(outcome.filesMapped == mappable);
    if (!mappable) {
        REQUIRE(!outcome.found);
        return 0;
    }
    // Modes other than Flamsteed (1) and Bayer (2) only have to stay inside
    // the views.
    if (request.searchMode != SearchMode::flamsteed && request.searchMode != SearchMode::bayer) return 0;

    const int32_t expected = FirstMatch(files.starsA, files.starsB, tableStars, request);
    REQUIRE(outcome.found == (expected != 0));
    if (outcome.found) {
        REQUIRE(outcome.starIndex == expected);
        StarsARecord a;
        std::memcpy(&a, files.starsA.data() + size_t(expected - 1) * sizeof a, sizeof a);
        REQUIRE(outcome.raDegrees == DecodeReal48(a.ra));
        REQUIRE(outcome.decDegrees == DecodeReal48(a.dec));
    }
    return 0;
}
