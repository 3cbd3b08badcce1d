#pragma once
// Names for the cases of a parameterised suite, made from what each case
// holds: the same in every build, so that `ctest -R NAME` runs one case
// again ("Cases/SymbolSize.FallsLinearlyFromTheBrightestToTheLimit/
// mag_minus146_limit_600_max_10"). GoogleTest refuses a name twice in a
// suite, so a generator that gives two cases one name fails at once.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <type_traits>

namespace case_names {

// A number's decimal text: a whole number in full, else the shortest text
// that reads back the same.
inline std::string ShortestText(double value) {
    char text[40];
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace case_names

// A text as one word of a name, for a person to read: letters and digits
// kept, a minus before a number as "minus", a decimal point after a digit as
// "p", every other run of characters as one "_" (none at either end); ""
// and a text of separators alone give "empty".
inline std::string NameWord(const std::string& text) {
    std::string word;
    bool pendingSeparator = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool digitBefore = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
        const bool numberAfter = i + 1 < text.size() &&
                                 (std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
                                  text[i + 1] == '.');
        std::string piece;
        if (std::isalnum(c)) piece = std::string(1, char(c));
        else if (c == '-' && numberAfter) piece = "minus";
        else if (c == '.' && digitBefore) piece = "p";
        if (piece.empty()) {
            pendingSeparator = true;
            continue;
        }
        if (pendingSeparator && !word.empty()) word += '_';
        pendingSeparator = false;
        word += piece;
    }
    return word.empty() ? "empty" : word;
}

// A number as a word: -1.5 gives "minus1p5", 2.5e-39 "2p5eminus39", the
// infinities "inf" and "minusinf", NaN "nan".
inline std::string NameWord(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "minusinf";
    std::string text = case_names::ShortestText(value);
    const size_t plus = text.find('+');
    if (plus != std::string::npos) text.erase(plus, 1);
    return NameWord(text);
}

inline std::string NameWord(int64_t value) {
    return value < 0 ? "minus" + std::to_string(-(value + 1) + 1ULL) : std::to_string(value);
}

// A text whose every byte matters (a version text read byte by byte): each
// character other than a letter or digit named on its own, so " 6" and "6"
// differ: "sp6", "tab6x01", "5dot10R"; "" gives "empty".
inline std::string ExactNameWord(const std::string& text) {
    std::string word;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c)) {
            word += char(c);
            continue;
        }
        switch (c) {
            case ' ': word += "sp"; break;
            case '\t': word += "tab"; break;
            case '.': word += "dot"; break;
            case ',': word += "comma"; break;
            case '+': word += "plus"; break;
            case '-': word += "minus"; break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "x%02X", c);
                word += hex;
            }
        }
    }
    return word.empty() ? "empty" : word;
}

namespace case_names {

inline std::string Part(const char* word) { return word; }
inline std::string Part(const std::string& word) { return word; }
template <typename Number,
          typename = std::enable_if_t<std::is_arithmetic<Number>::value>>
std::string Part(Number value) {
    if constexpr (std::is_same<Number, bool>::value) return value ? "yes" : "no";
    else if constexpr (std::is_integral<Number>::value) return NameWord(int64_t(value));
    else return NameWord(double(value));
}

}  // namespace case_names

// Words and numbers joined by "_": CaseName("mag", -146, "limit", 600)
// gives "mag_minus146_limit_600". Texts are taken as they are (pass
// NameWord(text) for a text of the case); numbers become words.
template <typename First, typename... Rest>
std::string CaseName(const First& first, const Rest&... rest) {
    std::string name = case_names::Part(first);
    ((name += "_" + case_names::Part(rest)), ...);
    return name;
}
