/*
 * Turns raw bytes and plug-in texts into "label: value" lines on stdout, written by length, so
 * zero bytes and ANSI bytes inside a value pass through unchanged.
 */
#include "host/HostOutput.h"

#include <cstdio>
#include <cstring>

#include "host/AnsiText.h"

std::string HexBytes(const void* bytes, size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::string hex;
    hex.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first: the byte 0xA5 gives "a5".
        hex += kDigits[data[i] >> 4];
        hex += kDigits[data[i] & 15];
    }
    return hex;
}

std::string FieldText(const char* field, size_t size) {
    size_t length = 0;
    while (length < size && field[length] != '\0') ++length;
    // A field filled to its last byte has no terminator, so the scan also stops at size.
    return std::string(field, length);
}

void PrintField(const char* label, const std::string& value) {
    std::fwrite(label, 1, std::strlen(label), stdout);
    std::fwrite(": ", 1, 2, stdout);
    std::fwrite(value.data(), 1, value.size(), stdout);
    std::fputc('\n', stdout);
}

void PrintPluginText(const char* label, const std::string& ansiText) {
    PrintField(label, ansiText);
    PrintField((std::string(label) + "-utf8").c_str(), AnsiToUtf8(ansiText));
}
