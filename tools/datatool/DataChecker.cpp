/*
 * Checks a pair of data files and gathers each broken rule as a line of text with its kind and
 * record number. Checker walks the STARSA.DAT records in order, testing the record itself and then
 * the STARSB.DAT record its detailOffset points to. A breach does not stop the walk; only what can
 * no longer be located in a record is passed over. RunDataChecker wraps this as a command: it
 * reads both files, prints the breaches up to a limit and turns the outcome into an exit status.
 */
#include "tools/datatool/DataChecker.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catalog/DataFileCodec.h"
#include "constellations/Constellations.h"
#include "plugin/HostVocabulary.h"
#include "tools/datatool/ToolCommandLine.h"
#include "tools/datatool/ToolFiles.h"

namespace {


// Takes an unsigned byte, so values from 0x80 up compare as large numbers and fail.
bool IsPrintable(uint8_t c) { return c >= 0x20 && c <= 0x7E; }

// Labels may carry the formatting codes 1 to 4 (normal text, Symbol font,
// superscript begin and end) besides printable characters.
bool IsLabelCharacter(uint8_t c) {
    return IsPrintable(c) || (c >= kCodeNormal && c <= kCodeSuperscriptEnd);
}

// Printable bytes appear quoted and others as hex, for example 0x1F, so a message never carries a
// raw control byte.
std::string Shown(uint8_t c) {
    if (IsPrintable(c)) return std::string("'") + char(c) + "'";
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

// Serves for one run: it keeps references to both byte vectors, which must outlive it, and Run
// moves the report out at the end.
class Checker {
public:
    Checker(const std::vector<uint8_t>& starsA, const std::vector<uint8_t>& starsB)
        : starsA_(starsA), starsB_(starsB) {}

    CheckReport Run() {
        // Integer division leaves out a cut tail. With 34-byte records, 85 bytes count as 2
        // records, and the 17 bytes left over are reported but not decoded.
        report_.recordCount = int(starsA_.size() / kStarsARecordSize);
        if (starsA_.size() % kStarsARecordSize != 0) {
            Add(BreachKind::CutStarsARecord, 0,
                std::string(kStarsAFileName) + ": " + std::to_string(starsA_.size()) +
                    " bytes is not a whole number of " + std::to_string(kStarsARecordSize) +
                    "-byte records; the last " +
                    std::to_string(starsA_.size() % kStarsARecordSize) + " bytes are cut");
        }
        // The run goes on after this, so each record also reports its detailOffset as outside the
        // empty file.
        if (starsB_.empty())
            Add(BreachKind::EmptyStarsB, 0, std::string(kStarsBFileName) + " is empty");
        // The lowest possible value, so the first record cannot break the order.
        int previousMagnitude = INT32_MIN;
        for (int i = 0; i < report_.recordCount; ++i) {
            const StarsARecord record = DecodeStarsARecord(starsA_.data() + size_t(i) * kStarsARecordSize);
            // Must come before CheckStarsB, since it sets currentRecord_ and where_, which the
            // messages of both use.
            CheckStarsA(i + 1, record, previousMagnitude);
            // Each record is compared with its direct neighbour, not with the faintest so far:
            // 100, 50, 60 gives one breach, at 50.
            previousMagnitude = record.magnitude;
            CheckStarsB(record);
        }
        // A member is not moved by a plain return, so without std::move the list of breaches would
        // be copied.
        return std::move(report_);
    }

private:
    // Used directly for breaches of a whole file, which carry record 0; those of a single record
    // go through AddForRecord.
    void Add(BreachKind kind, int record, const std::string& text) {
        report_.breaches.push_back({kind, record, text});
    }

    void AddForRecord(BreachKind kind, const std::string& what) {
        Add(kind, currentRecord_, where_ + ": " + what);
    }

    void CheckStarsA(int number, const StarsARecord& record, int previousMagnitude) {
        currentRecord_ = number;
        where_ = std::string(kStarsAFileName) + " record " + std::to_string(number) + " (HR " +
                 std::to_string(record.hrNumber) + ")";
        if (record.hrNumber < 1 || record.hrNumber > kHrNumberMax)
            AddForRecord(BreachKind::HrNumberOutOfRange,
                         "HR number " + std::to_string(record.hrNumber) + " is outside 1 to 10000");
        // Equal magnitudes are in order; only a smaller number, which is a brighter star, breaks
        // the rule.
        if (record.magnitude < previousMagnitude)
            AddForRecord(BreachKind::MagnitudeOrder,
                         "magnitude " + std::to_string(record.magnitude) +
                             " is brighter than the record before (" +
                             std::to_string(previousMagnitude) + ")");
        size_t labelLength = record.labelLength;
        if (labelLength > size_t(kPlainLabelMax)) {
            AddForRecord(BreachKind::LabelTooLong,
                         "label length " + std::to_string(labelLength) + " is above " +
                             std::to_string(kPlainLabelMax));
            // The stored length may be any value the file holds, so it is cut to the maximum
            // before it limits the loop over the label.
            labelLength = kPlainLabelMax;
        }
        for (size_t k = 0; k < labelLength; ++k) {
            if (!IsLabelCharacter(uint8_t(record.label[k]))) {
                AddForRecord(BreachKind::NonPrintable,
                             "label character " + std::to_string(k + 1) + " is " +
                                 Shown(uint8_t(record.label[k])));
                // One breach per label is enough; a label full of control bytes would otherwise
                // flood the report.
                break;
            }
        }
    }

    // Reports only the first bad character, counted from 1. The caller must have made sure that
    // length bytes are there.
    void CheckText(const char* field, const uint8_t* text, size_t length) {
        for (size_t k = 0; k < length; ++k) {
            if (!IsPrintable(text[k])) {
                AddForRecord(BreachKind::NonPrintable, std::string(field) + " character " +
                                                            std::to_string(k + 1) + " is " +
                                                            Shown(text[k]));
                return;
            }
        }
    }

    void CheckCharacter(const char* field, uint8_t c) {
        if (!IsPrintable(c))
            AddForRecord(BreachKind::NonPrintable, std::string(field) + " is " + Shown(c));
    }

    // The StarsBRecord at the record's detailOffset; every read stays inside
    // STARSB.DAT.
    void CheckStarsB(const StarsARecord& record) {
        // Widened to 64 bits so that the subtraction from the file size below is done in one
        // signed type.
        const int64_t offset = record.detailOffset;
        const int64_t size = int64_t(starsB_.size());
        if (offset < 0 || offset >= size) {
            AddForRecord(BreachKind::DetailOffsetOutside,
                         "detailOffset " + std::to_string(offset) + " is outside " +
                             kStarsBFileName + " (" + std::to_string(size) + " bytes)");
            return;
        }
        const DataFileBytes file{starsB_.data(), starsB_.size()};
        const int64_t available = size - offset;
        // Reports how many bytes the record needs against how many are left from its offset. The
        // callers return with it, since nothing behind the cut can be checked.
        auto cut = [&](size_t needed) {
            AddForRecord(BreachKind::CutStarsBRecord,
                         "the StarsBRecord at " + std::to_string(offset) + " needs " +
                             std::to_string(needed) + " bytes, " + kStarsBFileName + " has " +
                             std::to_string(available) + " from there");
        };
        // The record is opened in three steps, because its size depends on two lengths stored
        // inside it: first the fixed head, then the second designation's length byte, then the
        // whole.
        const uint8_t* headBytes = FieldAt(file, offset, StarsBLayout::Head(), sizeof(StarsBHead));
        if (!headBytes) return cut(sizeof(StarsBHead));
        StarsBHead head;
        // Copied out byte by byte, since detailOffset may be any number and the head need not be
        // aligned in the file.
        std::memcpy(&head, headBytes, sizeof head);
        // The lengths are taken as they stand, also above their slots, so
        // that the rest of the record is still found and checked.
        StarsBLayout layout{head.spectrumLength, 0};
        if (layout.spectrumLength > size_t(kSpectrumMax))
            AddForRecord(BreachKind::SpectrumTooLong,
                         "spectrum length " + std::to_string(layout.spectrumLength) +
                             " is above " + std::to_string(kSpectrumMax));
        // This byte's place depends on the spectrum length, so the layout must hold that length
        // before the place is asked for.
        const uint8_t* designationLength =
            FieldAt(file, offset, layout.VariableDesignationLength(), 1);
        // The designation length is still 0 in the layout, so the size reported is the least the
        // record could need.
        if (!designationLength) return cut(layout.Size());
        layout.variableDesignationLength = *designationLength;
        if (layout.variableDesignationLength > size_t(kVariableDesignationMax))
            AddForRecord(BreachKind::DesignationTooLong,
                         "second designation length " +
                             std::to_string(layout.variableDesignationLength) +
                             " is above " + std::to_string(kVariableDesignationMax));
        // This one test covers the full record with both lengths as stored; all the reads through
        // b below depend on it.
        const uint8_t* b = FieldAt(file, offset, StarsBLayout::Head(), layout.Size());
        if (!b) return cut(layout.Size());

        const uint8_t bayerLetter = uint8_t(head.bayerLetter);
        // Zero stands for no letter and is tested first, because strchr would otherwise find it as
        // the string's terminator.
        if (bayerLetter != 0 && std::strchr(kGreekLetterKeys, bayerLetter) == nullptr)
            AddForRecord(BreachKind::BadBayerLetter,
                         "Bayer letter " + Shown(bayerLetter) + " is not a Greek-letter key");
        const uint8_t bayerIndex = uint8_t(head.bayerIndex);
        if (bayerIndex != ' ' && (bayerIndex < '1' || bayerIndex > '9'))
            AddForRecord(BreachKind::BadBayerIndex,
                         "Bayer index " + Shown(bayerIndex) + " is neither 1 to 9 nor a space");
        // Constellation numbers start at 1, so 0 is a breach too.
        if (head.constellation < 1 || head.constellation > kConstellationRecordCount)
            AddForRecord(BreachKind::ConstellationOutOfRange,
                         "constellation " + std::to_string(head.constellation) +
                             " is outside 1 to " + std::to_string(kConstellationRecordCount));
        CheckCharacter("magnitude note", uint8_t(head.magnitudeNote));
        // Checks the full stored length, even above the slot, which is possible because the size
        // test above used the same length.
        CheckText("spectrum", b + layout.Spectrum(), layout.spectrumLength);
        // parallax and B-V may hold any value.
        CheckCharacter("B-V note", b[layout.ColourIndexNote()]);
        CheckText("second designation", b + layout.VariableDesignation(),
                  layout.variableDesignationLength);
    }

    const std::vector<uint8_t>& starsA_;
    const std::vector<uint8_t>& starsB_;
    CheckReport report_;
    // Set by CheckStarsA together with where_, and read by AddForRecord for every message about a
    // record.
    int currentRecord_ = 0;
    std::string where_;
};

// On failure the reason goes to err and the caller decides the exit status.
bool ReadDataFile(const std::string& path, std::vector<uint8_t>& bytes, std::ostream& err) {
    std::string contents, reason;
    if (!ReadWholeFile(path, contents, reason)) {
        err << "bsccheck: cannot read '" << path << "': " << reason << "\n";
        return false;
    }
    // Copies the text into unsigned bytes, the form the decoding functions and the character tests
    // work on.
    bytes.assign(contents.begin(), contents.end());
    return true;
}

}  // namespace

CheckReport CheckDataFiles(const std::vector<uint8_t>& starsA,
                           const std::vector<uint8_t>& starsB) {
    // The temporary Checker lives until the end of this statement, so its references to the two
    // vectors stay valid throughout the run.
    return Checker(starsA, starsB).Run();
}

int RunDataChecker(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    CLI::App app("Reports the records that break the rules of a STARSA.DAT / STARSB.DAT pair,"
                 " then the total.\nExit status: 0 no problems, 1 problems found, 2 a wrong"
                 " command line or a file that cannot be read.",
                 "bsccheck");
    std::string starsAPath, starsBPath;
    size_t shownMax = kDefaultShownBreaches;
    bool all = false;
    app.add_option(kStarsAFileName, starsAPath, "the star records")->required();
    app.add_option(kStarsBFileName, starsBPath, "the detail records")->required();
    app.add_option("--max", shownMax, "print at most N problems before the total")
        ->type_name("N")
        ->capture_default_str();
    app.add_flag("--all", all, "print every problem");
    int status = 0;
    // A false result means that the run ends here, with the status the parser has set.
    if (!ParseToolArguments(app, arguments, out, err, status)) return status;

    std::vector<uint8_t> starsA, starsB;
    // The second file is not tried when the first cannot be read, so only one of them is named.
    if (!ReadDataFile(starsAPath, starsA, err) || !ReadDataFile(starsBPath, starsB, err))
        return 2;
    const CheckReport report = CheckDataFiles(starsA, starsB);
    // --all overrides --max, and a limit above the number of breaches is lowered to it, which
    // keeps the loop inside the list.
    const size_t shown = all ? report.breaches.size() : std::min(shownMax, report.breaches.size());
    for (size_t i = 0; i < shown; ++i) out << report.breaches[i].text << "\n";
    // With 25 breaches and the default limit of 20 this says that 5 more exist. With --max 0 no
    // breach is printed, only the count.
    if (shown < report.breaches.size())
        out << "... " << report.breaches.size() - shown << " more (--all prints every one)\n";
    out << "bsccheck: " << report.recordCount << " records, ";
    if (report.Clean())
        out << "no problems\n";
    else
        out << report.breaches.size() << (report.breaches.size() == 1 ? " problem\n" : " problems\n");
    // The status depends on all the breaches found, not on how many were printed.
    return report.Clean() ? 0 : 1;
}
