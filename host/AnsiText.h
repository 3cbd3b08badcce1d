#pragma once
// Conversions between UTF-8 (our sources and data files) and the system's
// ANSI code page (what the plug-in and the Windows "A" functions speak), and
// from UTF-8 to UTF-16.
#include <string>

std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
// For the Windows "W" functions; empty when the text does not convert.
std::wstring Utf8ToWide(const std::string& utf8);
