/*
 * Gives native tests the plug-in's texts without Windows resources. The table is built on first
 * use, its Russian half converted from the UTF-8 of the source, and the loader copies texts out of
 * it by id. The Russian catalogue name goes through the same conversion, so tests can compare it
 * byte for byte with what the plug-in stored.
 */
#pragma once
// The plug-in's string table as the DLL's resources hold it, for native
// tests: English ids 201-216, Russian ids 301-316 as Windows-1251 bytes (what
// LoadStringA hands out on a Russian system).
#include <cstring>
#include <map>
#include <string>

#include "plugin/PluginTexts.h"

// UTF-8 Cyrillic and ASCII to Windows-1251.
inline std::string ToCp1251(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        // Joins five bits of the first byte and six of the second: D0 9A gives 0x400 + 0x1A =
        // 0x41A. Input must keep to ASCII and two-byte characters, since a longer sequence would
        // be split wrongly.
        const unsigned code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
        i += 2;
        // These 64 letters run in the same order in both encodings, so one offset serves: 0x41A
        // becomes 0xCA. The characters tested below lie outside that run.
        if (code >= 0x410 && code <= 0x44F) out += char(0xC0 + (code - 0x410));
        else if (code == 0x401) out += char(0xA8);
        else if (code == 0x451) out += char(0xB8);
        else if (code == 0xB0) out += char(0xB0);
        else out += '?';
    }
    return out;
}

inline const std::map<int, std::string>& TestStringTable() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> t = {
            {201, "Bright Star Catalog (Color)"},
            {202, "Unable to open file "},
            {203, "Error"},
            {204, "Star"},
            {205, "Equat. coordinates (J2000):"},
            {206, ";  Parallax: %0.3f\""},
            {207, "Spectrum:  "},
            {208, "binary;  "},
            {209, "spec.-binary   "},
            {210, "star in ''Bright Star Catalog''"},
            {211, "This star is absent in catalog"},
            {212, "Invalid number"},
            {213, "Rising/Setting"},
            {214, "h"},
            {215, "m"},
            {216, "s"},
        };
        const std::map<int, std::string> russian = {
            {301, "Каталог ярких звезд (Цветн.)"},
            {302, "Не могу открыть файл "},
            {303, "Ошибка"},
            {304, "Звезда"},
            {305, "Экват. координаты (J2000):"},
            {306, ";  Параллакс: %0.3f\""},
            {307, "Спектр:  "},
            {308, "дв.;  "},
            {309, "сп-дв.   "},
            {310, "звезду в ''Kаталоге ярких звезд''"},
            {311, "Такая звезда в каталоге отсутствует"},
            {312, "Неверный номер"},
            {313, "Восход/Заход"},
            {314, "ч"},
            {315, "м"},
            {316, "с"},
        };
        for (const auto& [id, text] : russian) t[id] = ToCp1251(text);
        return t;
    }();
    return table;
}

inline const std::string kRussianCatalogName = ToCp1251("Каталог ярких звезд (Цветн.)");

// Behaves as LoadStringA does on the DLL's string table.
inline StringLoader TestStringLoader() {
    return [](int id, char* buffer, int size) {
        auto found = TestStringTable().find(id);
        // An unknown id or a buffer without room returns 0 and writes nothing.
        if (found == TestStringTable().end() || size <= 0) return 0;
        // One byte is kept for the zero: "Error" with size 4 gives "Err" and returns 3.
        const size_t n = std::min(found->second.size(), size_t(size) - 1);
        std::memcpy(buffer, found->second.data(), n);
        buffer[n] = 0;
        return int(n);
    };
}
