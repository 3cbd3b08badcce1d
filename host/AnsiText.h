#pragma once
// Conversions between UTF-8 (our sources and data files) and the system's
// ANSI code page (what the plug-in and the Windows "A" functions speak), and
// between either and UTF-16 (the Windows "W" functions). A text that does not
// convert comes back empty.
#include <string>

std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
std::wstring Utf8ToWide(const std::string& utf8);
std::wstring AnsiToWide(const std::string& ansi);
std::string WideToAnsi(const std::wstring& wide);
std::string WideToUtf8(const std::wstring& wide);
