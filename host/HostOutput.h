#pragma once
// What commands print. stdout is binary: lines end in "\n" and texts from
// the plug-in go out as their bytes, in the ANSI code page.
#include <cstddef>
#include <string>

// Lower-case hex digits of `size` bytes, no separators.
std::string HexBytes(const void* bytes, size_t size);

// The zero-terminated text in a fixed field of `size` bytes (no terminator
// needed within the field).
std::string FieldText(const char* field, size_t size);

// "label: value\n".
void PrintField(const char* label, const std::string& value);

// A text from the plug-in: "label: <bytes>\n" and, for a person,
// "label-utf8: <the same text in UTF-8>\n".
void PrintPluginText(const char* label, const std::string& ansiText);
