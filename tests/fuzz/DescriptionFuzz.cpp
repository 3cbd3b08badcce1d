// The description text of one star with arbitrary contents: the data files
// are made so that GetCatalogObject hands out the fuzzed record, and the
// host's "CNAME" and "SNAME" catalogues hold fuzzed records. The host's
// buffer has an arbitrary size and guard bytes on both sides.
//
// Checked: nothing is written outside the buffer; a text that does not fit
// is refused with the buffer untouched; the text is at most 255 characters,
// ends in a code 0 and has as many codes 0 as the result counts lines (6 or
// 7 when nothing was cut); a buffer of exactly its length is enough.
//
// Input: the StarsARecord (34 bytes), the StarsBRecord (5 bytes, L1 taken
// modulo 19, L1 bytes, 5 bytes, L2 taken modulo 10, L2 bytes, 2 flags),
// padding before it in STARSB.DAT (byte, modulo 16), language (bit 0:
// Russian), decimal separator (any printable character), the number of
// "CNAME" records (byte; each is the next 45 bytes), the number of "SNAME"
// records (byte modulo 9) and their 34 bytes each, the buffer size (int16).
#include <cstring>
#include <string>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "FuzzInput.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "info/Description.h"

namespace {

#define REQUIRE(condition) \
    do {                   \
        if (!(condition)) __builtin_trap(); \
    } while (0)

constexpr size_t kGuard = 32;
constexpr uint8_t kGuardByte = 0xA5;
constexpr size_t kDescriptionMax = 255;

// A StarsBRecord whose lengths always fit their slots, so that the full form
// of GetCatalogObject succeeds and the description is built.
std::vector<uint8_t> WellFormedStarsB(FuzzConsumer& input) {
    std::vector<uint8_t> record = input.Bytes(5);
    record.resize(5, 0);
    const uint8_t spectrumLength = input.Byte() % (kSpectrumMax + 1);
    record.push_back(spectrumLength);
    std::vector<uint8_t> spectrum = input.Bytes(spectrumLength);
    spectrum.resize(spectrumLength, 'A');
    record.insert(record.end(), spectrum.begin(), spectrum.end());
    std::vector<uint8_t> middle = input.Bytes(5);  // parallax, B-V, its note
    middle.resize(5, 0);
    record.insert(record.end(), middle.begin(), middle.end());
    const uint8_t designationLength = input.Byte() % (kVariableDesignationMax + 1);
    record.push_back(designationLength);
    std::vector<uint8_t> designation = input.Bytes(designationLength);
    designation.resize(designationLength, 'R');
    record.insert(record.end(), designation.begin(), designation.end());
    std::vector<uint8_t> flags = input.Bytes(2);
    flags.resize(2, 0);
    record.insert(record.end(), flags.begin(), flags.end());
    return record;
}

template <typename Record>
Record RecordFrom(FuzzConsumer& input) {
    Record record;
    std::vector<uint8_t> bytes = input.Bytes(sizeof record);
    bytes.resize(sizeof record, 0);
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

// Buffer with guards; returns the result of GetObjectStrings.
struct Call {
    int32_t result;
    std::vector<uint8_t> memory;  // guard, buffer, guard
    const uint8_t* Buffer() const { return memory.data() + kGuard; }
};

Call Describe(Plugin& plugin, const CatalogStore& store, const ChartState& chart, int32_t size,
              uint8_t fill) {
    const size_t bufferSize = size > 0 ? size_t(size) : 0;
    Call call;
    call.memory.assign(kGuard + bufferSize + kGuard, kGuardByte);
    std::memset(call.memory.data() + kGuard, fill, bufferSize);
    call.result = GetObjectStrings(plugin, store.table, chart, 1,
                                   reinterpret_cast<char*>(call.memory.data() + kGuard), size);
    for (size_t i = 0; i < kGuard; ++i) {
        REQUIRE(call.memory[i] == kGuardByte);
        REQUIRE(call.memory[kGuard + bufferSize + i] == kGuardByte);
    }
    return call;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzConsumer input(data, size);
    StarsARecord a = RecordFrom<StarsARecord>(input);
    const std::vector<uint8_t> starsB = WellFormedStarsB(input);
    const uint8_t padding = input.Byte() % 16;
    const bool russian = (input.Byte() & 1) != 0;
    const char separator = char(0x20 + input.Byte() % 95);
    const uint8_t constellationCount = input.Byte();
    const ConstellationRecord constellation = RecordFrom<ConstellationRecord>(input);
    const int nameCount = input.Byte() % 9;
    std::vector<StarNameRecord> names;
    for (int i = 0; i < nameCount; ++i) names.push_back(RecordFrom<StarNameRecord>(input));
    const int32_t bufferSize = input.Take<int16_t>();

    FakeHost host;
    host.recordCalls = false;
    host.versionText = russian ? "5.10R" : "5.10";
    host.constellations.assign(constellationCount, constellation);
    host.starNames = names;
    FakePlatform platform;
    platform.decimalSeparator = separator;
    a.detailOffset = padding;
    std::vector<uint8_t>& fileA = platform.files[kStarsAFileName];
    fileA.resize(sizeof a);
    std::memcpy(fileA.data(), &a, sizeof a);
    std::vector<uint8_t>& fileB = platform.files[kStarsBFileName];
    fileB.assign(padding, 0xEE);
    fileB.insert(fileB.end(), starsB.begin(), starsB.end());

    Plugin plugin(host, platform);
    CatalogStore store;
    ChartState chart;
    StartPlugin(plugin, TestStringLoader());
    if (!InitCatalog(plugin, store) || store.table.Count() != 1) __builtin_trap();
    chart.commonParams.catalogShown = 1;

    // The text itself: written twice into a large buffer with two different
    // fills; the bytes written are those the fills do not show through.
    const Call first = Describe(plugin, store, chart, 1024, 0x00);
    const Call second = Describe(plugin, store, chart, 1024, 0xFF);
    REQUIRE(first.result > 0 && first.result == second.result);
    size_t length = 0;
    while (length < 1024 && first.Buffer()[length] == second.Buffer()[length]) ++length;
    const std::string text(reinterpret_cast<const char*>(first.Buffer()), length);
    REQUIRE(length <= kDescriptionMax);
    REQUIRE(text.back() == 0);
    size_t lines = 0;
    for (char c : text) lines += c == 0;
    REQUIRE(int32_t(lines) == first.result);
    if (length < kDescriptionMax) REQUIRE(first.result == 6 || first.result == 7);
    const std::string kind = std::string("\1") + (russian ? ToCp1251("Звезда") : "Star") + '\0';
    REQUIRE(text.compare(0, kind.size(), kind) == 0);

    // The fuzzed size: refused with nothing written, or the same text.
    const Call sized = Describe(plugin, store, chart, bufferSize, 0x5A);
    if (bufferSize < int32_t(length)) {
        REQUIRE(sized.result == 0);
        for (int32_t i = 0; i < bufferSize; ++i) REQUIRE(sized.Buffer()[i] == 0x5A);
    } else {
        REQUIRE(sized.result == first.result);
        REQUIRE(std::memcmp(sized.Buffer(), text.data(), length) == 0);
        for (int32_t i = int32_t(length); i < bufferSize; ++i) REQUIRE(sized.Buffer()[i] == 0x5A);
    }
    // Exactly its length is enough; one byte less is not.
    REQUIRE(Describe(plugin, store, chart, int32_t(length), 0x5A).result == first.result);
    REQUIRE(Describe(plugin, store, chart, int32_t(length) - 1, 0x5A).result == 0);
    REQUIRE(platform.live == 0);
    return 0;
}
