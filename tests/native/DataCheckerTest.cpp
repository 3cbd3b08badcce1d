// bsccheck on a small clean pair and on copies damaged one way each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "CaseNames.h"
#include "catalog/DataFileCodec.h"
#include "tools/datatool/DataChecker.h"
#include "tools/datatool/StarRecords.h"

namespace {

// Builds a small valid STARSA/STARSB pair in memory, damages a copy of it and looks for the
// expected breach, both through CheckDataFiles and through the command line entry RunDataChecker.
// CleanPair is the base of the data tests; the kSecond offsets and the SetInt helpers aim edits at
// its second star, so they hold only while CleanPair keeps its stars and their texts. RunChecker
// writes a pair to a temporary folder and captures the exit status and both streams. The status is
// 0 for a clean pair or help, 1 for problems in the data, 2 for a wrong command line or an
// unreadable file.
struct Pair {
    std::vector<uint8_t> a;
    std::vector<uint8_t> b;
};

// Three stars, magnitudes 100, 200, 200; the second has a spectrum and a
// second designation, so its fields after the texts are not at fixed places.
Pair CleanPair() {
    Pair pair;
    const struct {
        int hr;
        int magnitude;
        const char* spectrum;
        const char* designation;
        char bayer;
        char index;
    } stars[] = {{10, 100, "", "", 'a', ' '},
                 {20, 200, "K1.5IIIFe-0.5", "V640 Cas", 'q', '1'},
                 {30, 200, "A0V", "", 0, ' '}};
    // A StarsB record takes 14 bytes plus its two texts, so the three take 14, 14 + 13 + 8 = 35
    // and 14 + 3 = 17 bytes: they start at 0, 14 and 49, and the file ends at 66. STARSA is 3 * 34
    // = 102 bytes.
    for (const auto& star : stars) {
        CatalogEntry entry;
        entry.hrNumber = star.hr;
        entry.hasPosition = true;
        entry.raDegrees = 10.0 * star.hr;
        entry.decDegrees = -5.0;
        entry.magnitude = star.magnitude;
        entry.spectrum = star.spectrum;
        entry.variableDesignation = star.designation;
        entry.bayerLetter = star.bayer;
        entry.bayerIndex = star.index;
        // Only the third star has no Bayer letter, so it alone gets a Flamsteed number.
        entry.flamsteedNumber = star.bayer ? 0 : 12;
        // Taken before the append, while the size of STARSB is still the start of this star's
        // record; taken after it, the offset would point at the next star's details, or past the
        // end for the last star.
        const int32_t offset = int32_t(pair.b.size());
        AppendStarsBRecord(pair.b, MakeStarsBRecord(entry, 60));
        AppendStarsARecord(pair.a, MakeStarsARecord(entry, offset));
    }
    return pair;
}

// Byte offsets of the second star's records.
constexpr size_t kSecondA = 34;
constexpr size_t kSecondB = 14;                    // after the first 14-byte StarsBRecord
// Must equal the length of the text in CleanPair, because the later fields shift with it: the
// designation's length byte is at 14 + 11 + 13 = 38 in the file, one byte after the B-V note at
// 37.
constexpr size_t kSecondSpectrumLength = 13;       // "K1.5IIIFe-0.5"
constexpr size_t kSecondDesignationLength = 8;     // "V640 Cas"

// Low byte first, as the files store integers: 10001 (0x2711) becomes 11 27. The index is not
// checked, so both bytes must already exist.
void SetInt16(std::vector<uint8_t>& bytes, size_t at, int16_t value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(uint16_t(value) >> 8);
}

// The cast to unsigned comes before the shift, so a negative value is split by its bit pattern: -1
// gives four FF bytes.
void SetInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = uint8_t(uint32_t(value) >> (8 * k));
}

// The damage cases rest on this one: if the undamaged pair had a breach of its own, a case could
// pass without its damage being noticed.
TEST(DataChecker, CleanPairHasNoBreach) {
    const Pair pair = CleanPair();
    const CheckReport report = CheckDataFiles(pair.a, pair.b);
    EXPECT_EQ(report.recordCount, 3);
    for (const Breach& breach : report.breaches) ADD_FAILURE() << breach.text;
}

struct DamageCase {
    const char* name;
    std::function<void(Pair&)> damage;
    BreachKind kind;
    int record;  // 0: the file as a whole
};

class DataCheckerDamage : public ::testing::TestWithParam<DamageCase> {};

// Kind and record must match in the same breach. Further breaches are allowed, since one damaged
// byte may break several rules; a test for exactly one breach would be too strict here.
TEST_P(DataCheckerDamage, IsReportedForItsRecord) {
    Pair pair = CleanPair();
    GetParam().damage(pair);
    const CheckReport report = CheckDataFiles(pair.a, pair.b);
    bool found = false;
    for (const Breach& breach : report.breaches) {
        if (breach.kind == GetParam().kind && breach.record == GetParam().record) found = true;
    }
    EXPECT_TRUE(found) << GetParam().name << ": " << report.breaches.size() << " breaches, "
                       << (report.breaches.empty() ? "" : report.breaches[0].text);
}

// Cutting 12 of 66 bytes leaves 5 bytes of the third record, which starts at 49, so even its
// length byte at offset 5 is gone. A spectrum length of 250 runs past the end and counts as a cut
// record, while 19 still fits the file and only exceeds the 18-character slot. An offset equal to
// the file size is already outside. Googletest wants unique names of letters, digits and
// underscores, so case names must still differ after NameWord.
INSTANTIATE_TEST_SUITE_P(
    Files, DataCheckerDamage,
    ::testing::Values(
        DamageCase{"brighter after fainter", [](Pair& p) { SetInt16(p.a, kSecondA + 24, 99); },
                   BreachKind::MagnitudeOrder, 2},
        DamageCase{"negative detailOffset", [](Pair& p) { SetInt32(p.a, kSecondA + 30, -1); },
                   BreachKind::DetailOffsetOutside, 2},
        DamageCase{"detailOffset at the end",
                   [](Pair& p) { SetInt32(p.a, kSecondA + 30, int32_t(p.b.size())); },
                   BreachKind::DetailOffsetOutside, 2},
        DamageCase{"StarsB cut in its head", [](Pair& p) { p.b.resize(p.b.size() - 12); },
                   BreachKind::CutStarsBRecord, 3},
        DamageCase{"StarsB cut by one byte", [](Pair& p) { p.b.pop_back(); },
                   BreachKind::CutStarsBRecord, 3},
        DamageCase{"spectrum length points past the end",
                   [](Pair& p) { p.b[kSecondB + 5] = 250; }, BreachKind::CutStarsBRecord, 2},
        DamageCase{"label length 10", [](Pair& p) { p.a[kSecondA] = 10; },
                   BreachKind::LabelTooLong, 2},
        DamageCase{"spectrum length 19", [](Pair& p) { p.b[kSecondB + 5] = 19; },
                   BreachKind::SpectrumTooLong, 2},
        DamageCase{"second designation length 10",
                   [](Pair& p) {
                       p.b[kSecondB + 11 + kSecondSpectrumLength] = 10;
                       p.b.insert(p.b.end(), 8, ' ');  // room, so only the length is wrong
                   },
                   BreachKind::DesignationTooLong, 2},
        DamageCase{"STARSA cut record", [](Pair& p) { p.a.resize(p.a.size() + 5, 0); },
                   BreachKind::CutStarsARecord, 0},
        DamageCase{"STARSB empty", [](Pair& p) { p.b.clear(); }, BreachKind::EmptyStarsB, 0},
        DamageCase{"HR 0", [](Pair& p) { SetInt16(p.a, kSecondA + 10, 0); },
                   BreachKind::HrNumberOutOfRange, 2},
        DamageCase{"HR 10001", [](Pair& p) { SetInt16(p.a, kSecondA + 10, 10001); },
                   BreachKind::HrNumberOutOfRange, 2},
        DamageCase{"control byte in a label", [](Pair& p) { p.a[kSecondA + 2] = 0x07; },
                   BreachKind::NonPrintable, 2},
        DamageCase{"zero byte as magnitude note", [](Pair& p) { p.b[kSecondB + 4] = 0; },
                   BreachKind::NonPrintable, 2},
        DamageCase{"control byte in the spectrum", [](Pair& p) { p.b[kSecondB + 8] = '\n'; },
                   BreachKind::NonPrintable, 2},
        DamageCase{"zero byte as B-V note",
                   [](Pair& p) { p.b[kSecondB + 10 + kSecondSpectrumLength] = 0; },
                   BreachKind::NonPrintable, 2},
        DamageCase{"high byte in the second designation",
                   [](Pair& p) { p.b[kSecondB + 12 + kSecondSpectrumLength + 3] = 0xE9; },
                   BreachKind::NonPrintable, 2},
        DamageCase{"Bayer letter not a key", [](Pair& p) { p.b[kSecondB + 1] = 'X'; },
                   BreachKind::BadBayerLetter, 2},
        DamageCase{"Bayer index 0", [](Pair& p) { p.b[kSecondB + 2] = '0'; },
                   BreachKind::BadBayerIndex, 2},
        DamageCase{"constellation 0", [](Pair& p) { p.b[kSecondB + 3] = 0; },
                   BreachKind::ConstellationOutOfRange, 2},
        DamageCase{"constellation 90", [](Pair& p) { p.b[kSecondB + 3] = 90; },
                   BreachKind::ConstellationOutOfRange, 2}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return NameWord(info.param.name); });

TEST(DataChecker, LabelFormattingCodesArePermitted) {
    Pair pair = CleanPair();
    // "\2q\3" "1\4" is the second star's label as written; the checker keeps quiet.
    ASSERT_EQ(pair.a[kSecondA], 5);
    // Bytes 2, 3 and 4 pass inside a label, whereas the damage case that puts 7 in place of the
    // 'q' is reported as NonPrintable.
    EXPECT_TRUE(CheckDataFiles(pair.a, pair.b).Clean());
    (void)kSecondDesignationLength;
}

TEST(DataChecker, EqualMagnitudesInAnyOrderAreFine) {
    Pair pair = CleanPair();
    // Records 2 and 3 both have magnitude 200: swapping them keeps the order valid.
    std::swap_ranges(pair.a.begin() + 34, pair.a.begin() + 68, pair.a.begin() + 68);
    // The detail offsets move with their records, so STARSA now points to 0, 49 and 14, with HR
    // numbers 10, 30, 20: neither has to rise through the file.
    EXPECT_TRUE(CheckDataFiles(pair.a, pair.b).Clean());
}

namespace fs = std::filesystem;

struct CheckRun {
    int status;
    std::string out;
    std::string err;
};

CheckRun RunChecker(const Pair& pair, const std::vector<std::string>& options = {}) {
    // mkdtemp replaces the six X characters in place, so the path must be a writable string that
    // ends in them; afterwards `folder` holds the real name.
    std::string folder = (fs::temp_directory_path() / "bsccheck-test-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const std::string a = folder + "/STARSA.DAT", b = folder + "/STARSB.DAT";
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the checker opens the file.
    std::ofstream(a, std::ios::binary).write(reinterpret_cast<const char*>(pair.a.data()),
                                             std::streamsize(pair.a.size()));
    std::ofstream(b, std::ios::binary).write(reinterpret_cast<const char*>(pair.b.data()),
                                             std::streamsize(pair.b.size()));
    std::ostringstream out, err;
    std::vector<std::string> arguments = options;
    // The two paths go in front, so callers pass options alone.
    arguments.insert(arguments.begin(), {a, b});
    const int status = RunDataChecker(arguments, out, err);
    // The folder can go before the result is built, because the output is already held in the
    // string streams.
    fs::remove_all(folder);
    return {status, out.str(), err.str()};
}

TEST(DataChecker, ExitStatusAndSummaryLine) {
    const CheckRun clean = RunChecker(CleanPair());
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "bsccheck: 3 records, no problems\n");

    Pair damaged = CleanPair();
    SetInt16(damaged.a, kSecondA + 24, 99);
    // One stray byte makes a second problem, for the file as a whole, but no fourth record: the
    // summary still counts 3 records.
    damaged.a.resize(damaged.a.size() + 1);
    const CheckRun run = RunChecker(damaged);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("STARSA.DAT record 2 (HR 20): magnitude 99"), std::string::npos)
        << run.out;
    // The leading newline in the pattern demands that the summary starts a line of its own after
    // the problem lines.
    EXPECT_NE(run.out.find("\nbsccheck: 3 records, 2 problems\n"), std::string::npos) << run.out;
}

// A pair whose every record breaks a rule: HR numbers out of range.
Pair PairBrokenInEveryRecord(int records) {
    Pair pair = CleanPair();
    // Copied out before the clear below, which would otherwise destroy the bytes being repeated.
    const std::vector<uint8_t> record(pair.a.begin(), pair.a.begin() + sizeof(StarsARecord));
    pair.a.clear();
    for (int i = 0; i < records; ++i) {
        pair.a.insert(pair.a.end(), record.begin(), record.end());
        // The HR number is the only fault: the copies share magnitude 100 and detail offset 0,
        // which break no rule, so 100 records give exactly 100 problems. Record i has its number
        // at 34 * i + 10.
        SetInt16(pair.a, size_t(i) * sizeof(StarsARecord) + offsetof(StarsARecord, hrNumber),
                 20000);
    }
    return pair;
}

size_t LineCount(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

TEST(DataChecker, PrintsABoundedNumberOfProblemsThenTheTotal) {
    const Pair broken = PairBrokenInEveryRecord(100);
    // (options, problem lines printed)
    const std::pair<std::vector<std::string>, size_t> cases[] = {
        {{}, kDefaultShownBreaches},
        {{"--max", "3"}, 3},
        {{"--max", "0"}, 0},
        {{"--all"}, 100},
        {{"--max", "500"}, 100},
    };
    for (const auto& [options, shown] : cases) {
        const CheckRun run = RunChecker(broken, options);
        // The limit affects printing only: with --max 0 no problem is listed, yet the status is
        // still 1 and the summary gives the full total.
        EXPECT_EQ(run.status, 1);
        const bool cut = shown < 100;
        // Problem lines, one "more" line if the list was cut, and the summary: --max 3 gives 3 + 1
        // + 1 = 5 lines, --all gives 100 + 0 + 1 = 101. The default limit must not exceed 100, or
        // the first case would expect more lines than there are problems.
        EXPECT_EQ(LineCount(run.out), shown + (cut ? 1 : 0) + 1) << run.out;
        EXPECT_NE(run.out.find("bsccheck: 100 records, 100 problems\n"), std::string::npos)
            << run.out;
        if (cut) {
            EXPECT_NE(run.out.find("... " + std::to_string(100 - shown) + " more"),
                      std::string::npos)
                << run.out;
        }
    }
}

TEST(DataChecker, CommandLineFaults) {
    std::ostringstream helpOut, helpErr;
    // Help that was asked for is a success and goes to the output stream, leaving the error stream
    // empty.
    EXPECT_EQ(RunDataChecker({"--help"}, helpOut, helpErr), 0);
    EXPECT_NE(helpOut.str().find("Usage: bsccheck"), std::string::npos);
    EXPECT_NE(helpOut.str().find("--all"), std::string::npos);
    EXPECT_EQ(helpErr.str(), "");

    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"only-one"}, {"a", "b", "--bogus"}, {"a", "b", "--max", "x"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunDataChecker(wrong, out, err), 2) << wrong.back();
        // rfind with position 0 can match only at the very start, so this tests for the prefix.
        EXPECT_EQ(err.str().rfind("bsccheck: ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find("bsccheck --help"), std::string::npos) << err.str();
    }
    // A word the tool does not know is named even when a file is missing too.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--bogus"}, {"a", "--bogus"}, {"a", "b", "--bogus"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunDataChecker(wrong, out, err), 2);
        EXPECT_NE(err.str().find("--bogus"), std::string::npos) << err.str();
    }
    std::ostringstream out2, err2;
    // With both files absent the message must name STARSA.DAT, the first argument.
    EXPECT_EQ(RunDataChecker({"/nonexistent/STARSA.DAT", "/nonexistent/STARSB.DAT"}, out2, err2),
              2);
    EXPECT_NE(err2.str().find("cannot read '/nonexistent/STARSA.DAT'"), std::string::npos)
        << err2.str();
}

}  // namespace
