/*
 * Converts text between code pages by way of UTF-16. ToWide and FromWide each call Windows twice,
 * first to measure and then to fill; the public functions choose the code pages, and the two that
 * go from narrow to narrow chain both steps.
 */
#include "host/AnsiText.h"

#include <windows.h>

namespace {

std::wstring ToWide(const std::string& text, UINT codePage) {
    // Windows reports a zero length as an error, so empty text is answered here.
    if (text.empty()) return {};
    // With an explicit length no terminator is counted: the two bytes C3 A9 in UTF-8 give exactly
    // one wide character.
    const int wideLength =
        MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    if (wideLength <= 0) return {};
    std::wstring wide(size_t(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), &wide[0], wideLength);
    return wide;
}

std::string FromWide(const std::wstring& wide, UINT codePage) {
    if (wide.empty()) return {};
    const int wideLength = int(wide.size());
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string result(size_t(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), wideLength, &result[0], length, nullptr,
                        nullptr);
    return result;
}

}  // namespace

// If the first step fails, its empty result passes through the second as empty.
std::string Utf8ToAnsi(const std::string& utf8) { return FromWide(ToWide(utf8, CP_UTF8), CP_ACP); }
std::string AnsiToUtf8(const std::string& ansi) { return FromWide(ToWide(ansi, CP_ACP), CP_UTF8); }
std::wstring Utf8ToWide(const std::string& utf8) { return ToWide(utf8, CP_UTF8); }
std::wstring AnsiToWide(const std::string& ansi) { return ToWide(ansi, CP_ACP); }
std::string WideToAnsi(const std::wstring& wide) { return FromWide(wide, CP_ACP); }
std::string WideToUtf8(const std::wstring& wide) { return FromWide(wide, CP_UTF8); }
