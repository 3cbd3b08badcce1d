#pragma once
// Reading the fixed-column fields of one catalogue line. Columns count from 1,
// as the catalogue's byte layout does; bytes past the end of a trimmed line
// read as blanks, and a field of blanks has no value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FixedColumns {
public:
    // `where` names the line in messages, e.g. "catalog:1234".
    FixedColumns(std::string_view line, std::string where);

    // Bytes first..last, blanks included.
    std::string Raw(int first, int last) const;
    // Bytes first..last without leading and trailing blanks.
    std::string Trimmed(int first, int last) const;
    char Byte(int column) const;
    bool IsBlank(int first, int last) const;

    // An integer field; nullopt when blank. Throws InputError naming `field`
    // when the text is not a number or lies outside minimum..maximum.
    std::optional<int64_t> Integer(const char* field, int first, int last, int64_t minimum,
                                   int64_t maximum) const;
    // A decimal field, scaled to an integer count of 10^-decimals: "-1.46"
    // with 2 decimals is -146. Exact, no floating point; nullopt when blank.
    // More fraction digits than `decimals` are an error.
    std::optional<int64_t> Scaled(const char* field, int first, int last, int decimals) const;

    // Throws InputError "<where>: field <field>: <problem>".
    [[noreturn]] void Fail(const char* field, const std::string& problem) const;

private:
    std::string_view line_;
    std::string where_;
};
