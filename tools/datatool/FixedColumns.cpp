/*
 * Cuts fields out of one line by column numbers and turns them into text or exact integers. The
 * readers all rest on Byte, which supplies blanks beyond the line's end, so a short line needs no
 * special case elsewhere. Numbers go through Scaled, and Integer adds its own checks around it.
 * The line is held as a view, so its text must outlive the object.
 */
#include "tools/datatool/FixedColumns.h"

#include "tools/datatool/InputError.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

FixedColumns::FixedColumns(std::string_view line, std::string where)
    : line_(line), where_(std::move(where)) {}

char FixedColumns::Byte(int column) const {
    // Column 1 is index 0. A column below 1 wraps to a huge index and so reads as a blank too.
    const size_t index = size_t(column - 1);
    return index < line_.size() ? line_[index] : ' ';
}

std::string FixedColumns::Raw(int first, int last) const {
    std::string text;
    for (int column = first; column <= last; ++column) text += Byte(column);
    return text;
}

std::string FixedColumns::Trimmed(int first, int last) const {
    const std::string raw = Raw(first, last);
    const size_t begin = raw.find_first_not_of(' ');
    if (begin == std::string::npos) return std::string();
    const size_t end = raw.find_last_not_of(' ');
    return raw.substr(begin, end - begin + 1);
}

bool FixedColumns::IsBlank(int first, int last) const { return Trimmed(first, last).empty(); }

void FixedColumns::Fail(const char* field, const std::string& problem) const {
    throw InputError(where_ + ": field " + field + ": " + problem);
}

// Gathers all digits into one integer and counts those after the point, then pads with zeros:
// "4.5" with 2 decimals gives 45 with one fraction digit, then 450. A blank inside the text or a
// second point is an error.
std::optional<int64_t> FixedColumns::Scaled(const char* field, int first, int last,
                                            int decimals) const {
    const std::string text = Trimmed(first, last);
    if (text.empty()) return std::nullopt;
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') ++i;
    int64_t value = 0;
    int digits = 0;
    int fractionDigits = -1;  // -1 until the decimal point
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else if (IsDigit(c)) {
            value = value * 10 + (c - '0');
            ++digits;
            if (fractionDigits >= 0) ++fractionDigits;
            // The limit keeps the value below 10^15, so the multiplication cannot overflow and
            // there is room for padding.
            if (digits > 15) Fail(field, "'" + text + "' is not a number");
        } else {
            Fail(field, "'" + text + "' is not a number");
        }
    }
    // Catches a sign or a point standing alone.
    if (digits == 0) Fail(field, "'" + text + "' is not a number");
    if (fractionDigits < 0) fractionDigits = 0;
    if (fractionDigits > decimals) Fail(field, "'" + text + "' has too many decimals");
    for (int k = fractionDigits; k < decimals; ++k) value *= 10;
    return negative ? -value : value;
}

std::optional<int64_t> FixedColumns::Integer(const char* field, int first, int last,
                                             int64_t minimum, int64_t maximum) const {
    const std::string text = Trimmed(first, last);
    if (text.empty()) return std::nullopt;
    // Scaled would accept "12." even with 0 decimals, so the point is refused here.
    if (text.find('.') != std::string::npos) Fail(field, "'" + text + "' is not a whole number");
    // The dereference is sound because the same columns were just found not blank.
    const int64_t value = *Scaled(field, first, last, 0);
    if (value < minimum || value > maximum) Fail(field, "'" + text + "' is out of range");
    return value;
}
