// The single-record readers and GetCatalogObject at arbitrary record numbers
// and byte offsets over arbitrary files. Each answer is checked against a
// plain parse of the file bytes: a record read in full is handed out exactly,
// a record that is not is refused, and a refused call leaves the caller's
// buffer as it was. The caller's buffer is exactly `size` bytes, so any write
// past it is caught by ASan.
//
// Input: recordIndex (int32), B offset (int32), flags (bit 0: STARSA.DAT
// exists, bit 1: STARSB.DAT exists), star count (1-4), a value per star
// (int32 each) that its entry's facts are made of, the star asked for (int8),
// its form (byte), the caller's buffer size (byte) and fill byte, then the two
// files as in FuzzInput.h. The table is in file order: star i's full form
// reads record i - 1.
#include <cstring>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "FuzzInput.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/ColourClasses.h"
#include "catalog/RecordAccess.h"

namespace {

#define REQUIRE(condition) \
    do {                   \
        if (!(condition)) __builtin_trap(); \
    } while (0)

struct ParsedB {
    const uint8_t* head;  // the five one-byte fields
    size_t spectrumLength;
    const uint8_t* spectrum;
    int16_t parallaxMas;
    int16_t colourIndex;
    uint8_t colourIndexNote;
    size_t designationLength;
    const uint8_t* designation;
    uint8_t binary;
    uint8_t spectroscopicBinary;
};

int16_t Int16At(const uint8_t* p) {
    int16_t value;
    std::memcpy(&value, p, 2);
    return value;
}

// A whole StarsBRecord at `offset` whose lengths fit their slots; nothing
// otherwise.
std::optional<ParsedB> ParseStarsB(const std::vector<uint8_t>& file, int64_t offset) {
    if (offset < 0 || uint64_t(offset) > file.size()) return std::nullopt;
    const uint8_t* p = file.data() + offset;
    const size_t available = file.size() - size_t(offset);
    if (available < 6) return std::nullopt;
    ParsedB b;
    b.head = p;
    b.spectrumLength = p[5];
    if (b.spectrumLength > size_t(kSpectrumMax) || available < 12 + b.spectrumLength)
        return std::nullopt;
    b.spectrum = p + 6;
    const uint8_t* middle = p + 6 + b.spectrumLength;
    b.parallaxMas = Int16At(middle);
    b.colourIndex = Int16At(middle + 2);
    b.colourIndexNote = middle[4];
    b.designationLength = middle[5];
    if (b.designationLength > size_t(kVariableDesignationMax) ||
        available < StarsBRecordSize(b.spectrumLength, b.designationLength))
        return std::nullopt;
    b.designation = middle + 6;
    b.binary = b.designation[b.designationLength];
    b.spectroscopicBinary = b.designation[b.designationLength + 1];
    return b;
}

std::optional<StarsARecord> ParseStarsA(const std::vector<uint8_t>& file, int64_t recordIndex) {
    if (recordIndex < 0) return std::nullopt;
    const uint64_t end = uint64_t(recordIndex + 1) * sizeof(StarsARecord);
    if (end > file.size()) return std::nullopt;
    StarsARecord record;
    std::memcpy(&record, file.data() + (end - sizeof record), sizeof record);
    return record;
}

void CheckRecordMatches(const StarsBRecord& read, const ParsedB& expected) {
    REQUIRE(read.flamsteedNumber == expected.head[0]);
    REQUIRE(uint8_t(read.bayerLetter) == expected.head[1]);
    REQUIRE(uint8_t(read.bayerIndex) == expected.head[2]);
    REQUIRE(read.constellation == expected.head[3]);
    REQUIRE(uint8_t(read.magnitudeNote) == expected.head[4]);
    REQUIRE(read.spectrumLength == expected.spectrumLength);
    REQUIRE(std::memcmp(read.spectrum, expected.spectrum, expected.spectrumLength) == 0);
    REQUIRE(read.parallaxMas == expected.parallaxMas);
    REQUIRE(read.colourIndex == expected.colourIndex);
    REQUIRE(uint8_t(read.colourIndexNote) == expected.colourIndexNote);
    REQUIRE(read.variableDesignationLength == expected.designationLength);
    REQUIRE(std::memcmp(read.variableDesignation, expected.designation,
                        expected.designationLength) == 0);
    REQUIRE(read.binary == expected.binary);
    REQUIRE(read.spectroscopicBinary == expected.spectroscopicBinary);
}

// A zero-terminated slot text: the characters, one zero, then the caller's
// bytes untouched.
void CheckSlotText(const uint8_t* slot, size_t slotSize, const uint8_t* text, size_t length,
                   uint8_t fill) {
    REQUIRE(length < slotSize);
    REQUIRE(std::memcmp(slot, text, length) == 0);
    REQUIRE(slot[length] == 0);
    for (size_t i = length + 1; i < slotSize; ++i) REQUIRE(slot[i] == fill);
}

void CheckFullObject(const uint8_t* out, const StarsARecord& a, const ParsedB& b, uint8_t fill,
                     uint8_t fullDetail) {
    CatalogObject object;
    std::memcpy(&object, out, sizeof object);
    REQUIRE(object.hrNumber == a.hrNumber);
    const double ra = DecodeReal48(a.ra), dec = DecodeReal48(a.dec);
    REQUIRE(std::memcmp(&object.ra, &ra, sizeof ra) == 0);
    REQUIRE(std::memcmp(&object.dec, &dec, sizeof dec) == 0);
    REQUIRE(object.magnitude == a.magnitude);
    REQUIRE(object.fullDetail == fullDetail);  // the caller's byte, never written
    REQUIRE(std::memcmp(out + 21, b.head, 5) == 0);
    REQUIRE(object.pmRaMasPerYear == a.pmRaMasPerYear);
    REQUIRE(object.pmDecMasPerYear == a.pmDecMasPerYear);
    CheckSlotText(out + offsetof(CatalogObject, spectrum), sizeof object.spectrum, b.spectrum,
                  b.spectrumLength, fill);
    REQUIRE(object.parallaxMas == b.parallaxMas);
    REQUIRE(object.colourIndex == b.colourIndex);
    REQUIRE(uint8_t(object.colourIndexNote) == b.colourIndexNote);
    CheckSlotText(out + offsetof(CatalogObject, variableDesignation),
                  sizeof object.variableDesignation, b.designation, b.designationLength, fill);
    REQUIRE(object.binary == b.binary);
    REQUIRE(object.spectroscopicBinary == b.spectroscopicBinary);
}

void CheckBriefObject(const uint8_t* out, const StarEntry& entry, uint8_t fill,
                      uint8_t fullDetail) {
    CatalogObject object;
    std::memcpy(&object, out, sizeof object);
    REQUIRE(object.hrNumber == entry.hrNumber);
    REQUIRE(object.ra == entry.raArcsec / 3600.0);
    REQUIRE(object.dec == entry.decArcsec / 3600.0);
    REQUIRE(object.magnitude == entry.magnitude);
    REQUIRE(object.pmRaMasPerYear == entry.pmRaMasPerYear);
    REQUIRE(object.pmDecMasPerYear == entry.pmDecMasPerYear);
    REQUIRE(object.fullDetail == fullDetail);
    // The brief form leaves bytes 21-25 and 30-65 as the caller had them.
    for (size_t i = 21; i < 26; ++i) REQUIRE(out[i] == fill);
    for (size_t i = 30; i < sizeof object; ++i) REQUIRE(out[i] == fill);
}

bool MessageNames(const FakePlatform& platform, const char* fileName) {
    return platform.messages.size() == 1 &&
           platform.messages[0].first == std::string("Unable to open file ") + fileName &&
           platform.messages[0].second == "Error";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzConsumer input(data, size);
    const int32_t recordIndex = input.Take<int32_t>();
    const int32_t offsetB = input.Take<int32_t>();
    const uint8_t flags = input.Byte();
    const int32_t stars = 1 + input.Byte() % 4;
    int32_t starValue[4];
    for (int32_t i = 0; i < stars; ++i) starValue[i] = input.Take<int32_t>();
    const int32_t askedIndex = int8_t(input.Byte());
    const uint8_t fullDetail = input.Byte();
    const int32_t objectSize = input.Byte() % 80;  // 0..79, 66 and above are enough
    const uint8_t fill = input.Byte();
    const FuzzFiles files = SplitFuzzInput(input.Rest(), input.RestSize());
    const bool hasA = (flags & 1) == 0;
    const bool hasB = (flags & 2) == 0;

    FakeHost host;
    host.recordCalls = false;
    FakePlatform platform;
    if (hasA) platform.files[kStarsAFileName] = files.starsA;
    if (hasB) platform.files[kStarsBFileName] = files.starsB;
    Plugin plugin(host, platform);
    StartPlugin(plugin, TestStringLoader());

    // The readers on their own.
    {
        StarsARecord a;
        const RecordRead result = ReadStarsARecord(plugin, recordIndex, a);
        const std::optional<StarsARecord> expected = ParseStarsA(files.starsA, recordIndex);
        if (!hasA) REQUIRE(result == RecordRead::cannotOpen);
        else if (expected) REQUIRE(result == RecordRead::ok && std::memcmp(&a, &*expected, sizeof a) == 0);
        else REQUIRE(result == RecordRead::damaged);

        StarsBRecord b;
        const RecordRead resultB = ReadStarsBRecord(plugin, offsetB, b);
        const std::optional<ParsedB> expectedB = ParseStarsB(files.starsB, offsetB);
        if (!hasB) REQUIRE(resultB == RecordRead::cannotOpen);
        else if (expectedB) {
            REQUIRE(resultB == RecordRead::ok);
            CheckRecordMatches(b, *expectedB);
        } else {
            REQUIRE(resultB == RecordRead::damaged);
        }
        REQUIRE(platform.messages.empty());  // the readers leave messages to their callers
    }

    // GetCatalogObject over a table of any facts the data file can give
    // (16-bit magnitudes and rates), whatever the files hold.
    StarTable table;
    for (int32_t i = 0; i < stars; ++i) {
        StarEntry entry;
        entry.hrNumber = int16_t(starValue[i]);
        entry.raArcsec = starValue[i] ^ offsetB;
        entry.decArcsec = offsetB;
        entry.magnitude = int16_t(recordIndex);
        entry.pmRaMasPerYear = int16_t(starValue[i] >> 3);
        entry.pmDecMasPerYear = int16_t(~recordIndex);
        entry.colourClass = uint8_t(uint32_t(starValue[i]) % kColourClassCount);
        table.Add(entry, "");
    }

    std::vector<uint8_t> buffer(size_t(objectSize) + 1, fill);
    buffer.pop_back();  // exactly objectSize bytes, so ASan sees any write past them
    if (objectSize > 20) buffer[20] = fullDetail;
    const std::vector<uint8_t> before = buffer;
    const int32_t result = GetCatalogObject(plugin, table, askedIndex, buffer.data(), objectSize);

    if (askedIndex < 1 || askedIndex > stars || objectSize < kCatalogObjectSize) {
        REQUIRE(result == 0 && buffer == before && platform.messages.empty());
    } else {
        const StarEntry entry = table.Star(askedIndex);
        for (size_t i = kCatalogObjectSize; i < buffer.size(); ++i) REQUIRE(buffer[i] == fill);
        if (fullDetail == 0) {
            REQUIRE(result == kCatalogObjectSize && platform.messages.empty());
            CheckBriefObject(buffer.data(), entry, fill, fullDetail);
        } else {
            const std::optional<StarsARecord> a = ParseStarsA(files.starsA, askedIndex - 1);
            const std::optional<ParsedB> b =
                a ? ParseStarsB(files.starsB, a->detailOffset) : std::nullopt;
            if (hasA && hasB && a && b) {
                REQUIRE(result == kCatalogObjectSize && platform.messages.empty());
                CheckFullObject(buffer.data(), *a, *b, fill, fullDetail);
            } else {
                REQUIRE(result == 0 && buffer == before);
                if (!hasA) REQUIRE(MessageNames(platform, kStarsAFileName));
                else if (a && !hasB) REQUIRE(MessageNames(platform, kStarsBFileName));
                else REQUIRE(platform.messages.size() <= 1);  // a damaged record: at most one box
            }
        }
    }
    REQUIRE(platform.live == 0);  // every file closed again
    return 0;
}
