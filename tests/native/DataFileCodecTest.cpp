// The codec of the two data files against bytes written out by hand from the
// file layout, and its reads at the edges of a file. Every file here is a heap
// block of exactly its size, so a read one byte past the end trips ASan.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DataFileCodec.h"

namespace {

// A file held in a block of exactly its own size.
class ExactFile {
public:
    explicit ExactFile(const std::vector<uint8_t>& bytes)
        : size_(bytes.size()), data_(new uint8_t[bytes.empty() ? 1 : bytes.size()]) {
        if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
    }
    DataFileBytes Bytes() const { return {data_.get(), size_}; }

private:
    size_t size_;
    std::unique_ptr<uint8_t[]> data_;
};

StarsBRecord OrionStar() {
    StarsBRecord record;
    record.flamsteedNumber = 58;
    record.bayerLetter = 'a';
    record.bayerIndex = ' ';
    record.constellation = 60;
    record.magnitudeNote = 'v';
    return record;
}

struct StarsBCase {
    const char* name;
    std::string spectrum;
    std::string designation;
    std::vector<uint8_t> bytes;  // as the layout writes them, by hand
};

std::vector<StarsBCase> StarsBCases() {
    return {
        {"no texts", "", "",
         {58, 'a', ' ', 60, 'v', 0,         // head, L1 = 0
          0x07, 0x00, 0xBA, 0x00, ':', 0,   // parallax 7, B-V 186, note, L2 = 0
          1, 0}},                           // binary, not spectroscopic
        {"longest texts", "M1-M2Ia-Iab+Bxxxxx", "V1234 Ori",
         {58, 'a', ' ', 60, 'v', 18,
          'M', '1', '-', 'M', '2', 'I', 'a', '-', 'I', 'a', 'b', '+', 'B', 'x', 'x', 'x', 'x', 'x',
          0x07, 0x00, 0xBA, 0x00, ':', 9,
          'V', '1', '2', '3', '4', ' ', 'O', 'r', 'i',
          1, 0}},
    };
}

StarsBRecord WithTexts(const StarsBCase& c) {
    StarsBRecord record = OrionStar();
    record.spectrumLength = uint8_t(c.spectrum.size());
    std::memcpy(record.spectrum, c.spectrum.data(), c.spectrum.size());
    record.parallaxMas = 7;
    record.colourIndex = 186;
    record.colourIndexNote = ':';
    record.variableDesignationLength = uint8_t(c.designation.size());
    std::memcpy(record.variableDesignation, c.designation.data(), c.designation.size());
    record.binary = 1;
    return record;
}

TEST(DataFileCodec, StarsBRecordIsEncodedAndDecodedAsLaidOut) {
    for (const StarsBCase& c : StarsBCases()) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> encoded;
        AppendStarsBRecord(encoded, WithTexts(c));
        EXPECT_EQ(encoded, c.bytes);
        EXPECT_EQ(encoded.size(), StarsBRecordSize(c.spectrum.size(), c.designation.size()));

        const ExactFile file(c.bytes);
        StarsBRecord decoded;
        ASSERT_EQ(DecodeStarsBRecord(file.Bytes(), 0, decoded), StarsBDecoding::ok);
        EXPECT_EQ(decoded.flamsteedNumber, 58);
        EXPECT_EQ(decoded.bayerLetter, 'a');
        EXPECT_EQ(decoded.bayerIndex, ' ');
        EXPECT_EQ(decoded.constellation, 60);
        EXPECT_EQ(decoded.magnitudeNote, 'v');
        EXPECT_EQ(std::string(decoded.spectrum, decoded.spectrumLength), c.spectrum);
        EXPECT_EQ(decoded.parallaxMas, 7);
        EXPECT_EQ(decoded.colourIndex, 186);
        EXPECT_EQ(decoded.colourIndexNote, ':');
        EXPECT_EQ(std::string(decoded.variableDesignation, decoded.variableDesignationLength),
                  c.designation);
        EXPECT_EQ(decoded.binary, 1);
        EXPECT_EQ(decoded.spectroscopicBinary, 0);
        EXPECT_EQ(ColourIndexAt(file.Bytes(), 0), int16_t(186));
    }
}

TEST(DataFileCodec, StarsARecordIsEncodedAndDecodedAsLaidOut) {
    const std::vector<uint8_t> bytes = {
        3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0,    // label "abc"
        0x10, 0x27,                            // HR 10000
        0x89, 0, 0, 0, 0, 0x34,                // ra 360.0
        0x80, 0, 0, 0, 0, 0x80,                // dec -0.5
        0x6E, 0xFF,                            // magnitude -146
        0x8A, 0x02,                            // pmRa 650
        0xFF, 0xFF,                            // pmDec -1
        0x04, 0x03, 0x02, 0x81,                // detailOffset 0x81020304 (negative)
    };
    ASSERT_EQ(bytes.size(), kStarsARecordSize);
    const ExactFile file(bytes);
    const std::optional<StarsARecord> decoded = StarsARecordAt(file.Bytes(), 0);
    ASSERT_TRUE(decoded);
    // Fields of the packed record are compared by value, never bound to a reference.
    const StarsARecord record = *decoded;
    EXPECT_EQ(int(record.labelLength), 3);
    EXPECT_EQ(std::string(record.label, 3), "abc");
    EXPECT_EQ(int(record.hrNumber), 10000);
    EXPECT_EQ(DecodeReal48(record.ra), 360.0);
    EXPECT_EQ(DecodeReal48(record.dec), -0.5);
    EXPECT_EQ(int(record.magnitude), -146);
    EXPECT_EQ(int(record.pmRaMasPerYear), 650);
    EXPECT_EQ(int(record.pmDecMasPerYear), -1);
    EXPECT_EQ(int32_t(record.detailOffset), int32_t(0x81020304u));

    std::vector<uint8_t> encoded;
    AppendStarsARecord(encoded, record);
    EXPECT_EQ(encoded, bytes);
}

TEST(DataFileCodec, StarsARecordsAreReadOnlyWhole) {
    // 35 records and 10 bytes: record 34 is the last whole one.
    std::vector<uint8_t> bytes(35 * kStarsARecordSize + 10, 0);
    bytes[34 * kStarsARecordSize + offsetof(StarsARecord, hrNumber)] = 35;
    const ExactFile file(bytes);
    ASSERT_TRUE(StarsARecordAt(file.Bytes(), 34));
    EXPECT_EQ(int(StarsARecordAt(file.Bytes(), 34)->hrNumber), 35);
    for (int64_t index : {int64_t(35), int64_t(-1), INT64_MAX / 34, INT64_MAX})
        EXPECT_FALSE(StarsARecordAt(file.Bytes(), index)) << index;
}

// A record cut anywhere is reported as cut and nothing past the end is read;
// whole, it decodes. The record sits at the end of a file behind one stray byte.
TEST(DataFileCodec, AStarsBRecordCutAnywhereIsCut) {
    for (const StarsBCase& c : StarsBCases()) {
        for (size_t kept = 0; kept <= c.bytes.size(); ++kept) {
            std::vector<uint8_t> bytes = {0xEE};
            bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.begin() + kept);
            const ExactFile file(bytes);
            StarsBRecord record;
            EXPECT_EQ(DecodeStarsBRecord(file.Bytes(), 1, record),
                      kept == c.bytes.size() ? StarsBDecoding::ok : StarsBDecoding::cut)
                << c.name << ", " << kept << " bytes";
        }
    }
}

TEST(DataFileCodec, LengthsBeyondTheirSlotsStopTheDecoding) {
    StarsBCase c = StarsBCases()[0];
    std::vector<uint8_t> spectrum19 = c.bytes;
    spectrum19[5] = 19;
    spectrum19.insert(spectrum19.begin() + 6, 19, 'S');
    std::vector<uint8_t> designation10 = c.bytes;
    designation10[11] = 10;
    designation10.insert(designation10.begin() + 12, 10, 'V');
    StarsBRecord record;
    EXPECT_EQ(DecodeStarsBRecord(ExactFile(spectrum19).Bytes(), 0, record),
              StarsBDecoding::spectrumTooLong);
    EXPECT_EQ(DecodeStarsBRecord(ExactFile(designation10).Bytes(), 0, record),
              StarsBDecoding::designationTooLong);
}

// The loader's one access per star: L1 at offset 5, B-V at 8 + L1.
TEST(DataFileCodec, ColourIndexIsReadOnlyInsideTheFile) {
    // One stray byte, then a record head with L1 = 3 and B-V -999 at 8 + 3.
    const std::vector<uint8_t> head = {0xEE, 0, 0, ' ', 1, ' ', 3, 'K', '0', 'V', 0, 0};
    std::vector<uint8_t> whole = head;
    whole.push_back(0x19);  // -999 = 0xFC19
    whole.push_back(0xFC);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int64_t offset;
        std::optional<int16_t> expected;
    };
    const std::vector<uint8_t> oneShort(whole.begin(), whole.end() - 1);
    const std::vector<uint8_t> headOnly(whole.begin(), whole.begin() + 6);
    for (const Case& c : {
             Case{"B-V ends at the end of the file", whole, 1, int16_t(-999)},
             Case{"B-V one byte short", oneShort, 1, std::nullopt},
             Case{"the length byte is the last byte", headOnly, 1, std::nullopt},
             Case{"offset at the end", whole, int64_t(whole.size()), std::nullopt},
             Case{"offset past the end", whole, int64_t(whole.size()) + 1, std::nullopt},
             Case{"negative offset", whole, -1, std::nullopt},
             Case{"huge offset", whole, INT64_MAX, std::nullopt},
         }) {
        EXPECT_EQ(ColourIndexAt(ExactFile(c.bytes).Bytes(), c.offset), c.expected) << c.name;
    }
}

TEST(DataFileCodec, FieldsAreFoundOnlyWhollyInsideTheFile) {
    const ExactFile file(std::vector<uint8_t>(20, 0));
    EXPECT_NE(FieldAt(file.Bytes(), 10, 8, 2), nullptr);
    EXPECT_EQ(FieldAt(file.Bytes(), 10, 8, 3), nullptr);
    EXPECT_EQ(FieldAt(file.Bytes(), 10, SIZE_MAX, 1), nullptr);
    EXPECT_EQ(FieldAt(file.Bytes(), 10, 1, SIZE_MAX), nullptr);
    EXPECT_EQ(FieldAt(file.Bytes(), 21, 0, 0), nullptr);
    EXPECT_NE(FieldAt(file.Bytes(), 20, 0, 0), nullptr);
}

}  // namespace
