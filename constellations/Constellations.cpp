/*
 * Holds the constellation table and turns a constellation code into its record number. A record's
 * position in the table is its number: the lookup scans from the front and returns the index plus
 * one, which leaves 0 free to mean "unknown". Inserting, removing or moving a row therefore
 * renumbers the records behind it, and numbers stored earlier would then point at other
 * constellations. Both the table and the lookup work without shared mutable state, so calls need
 * no particular order.
 */
#include "constellations/Constellations.h"

#include <cctype>

// Ordered by abbreviation, ignoring case ("CMa" after "Cir", "TrA" before
// "Tri"). The Russian names avoid "ё" so that each has a Windows-1251 form.
const Constellation kConstellations[kConstellationRecordCount] = {
    {"And", "Andromeda", "Андромеда"},
    {"Ant", "Antlia", "Насос"},
    {"Aps", "Apus", "Райская Птица"},
    {"Aql", "Aquila", "Орел"},
    {"Aqr", "Aquarius", "Водолей"},
    {"Ara", "Ara", "Жертвенник"},
    {"Ari", "Aries", "Овен"},
    {"Aur", "Auriga", "Возничий"},
    {"Boo", "Bootes", "Волопас"},
    {"Cae", "Caelum", "Резец"},
    {"Cam", "Camelopardalis", "Жираф"},
    {"Cap", "Capricornus", "Козерог"},
    {"Car", "Carina", "Киль"},
    {"Cas", "Cassiopeia", "Кассиопея"},
    {"Cen", "Centaurus", "Центавр"},
    {"Cep", "Cepheus", "Цефей"},
    {"Cet", "Cetus", "Кит"},
    {"Cha", "Chamaeleon", "Хамелеон"},
    {"Cir", "Circinus", "Циркуль"},
    {"CMa", "Canis Major", "Большой Пес"},
    {"CMi", "Canis Minor", "Малый Пес"},
    {"Cnc", "Cancer", "Рак"},
    {"Col", "Columba", "Голубь"},
    {"Com", "Coma Berenices", "Волосы Вероники"},
    {"CrA", "Corona Australis", "Южная Корона"},
    {"CrB", "Corona Borealis", "Северная Корона"},
    {"Crt", "Crater", "Чаша"},
    {"Cru", "Crux", "Южный Крест"},
    {"Crv", "Corvus", "Ворон"},
    {"CVn", "Canes Venatici", "Гончие Псы"},
    {"Cyg", "Cygnus", "Лебедь"},
    {"Del", "Delphinus", "Дельфин"},
    {"Dor", "Dorado", "Золотая Рыба"},
    {"Dra", "Draco", "Дракон"},
    {"Equ", "Equuleus", "Малый Конь"},
    {"Eri", "Eridanus", "Эридан"},
    {"For", "Fornax", "Печь"},
    {"Gem", "Gemini", "Близнецы"},
    {"Gru", "Grus", "Журавль"},
    {"Her", "Hercules", "Геркулес"},
    {"Hor", "Horologium", "Часы"},
    {"Hya", "Hydra", "Гидра"},
    {"Hyi", "Hydrus", "Южная Гидра"},
    {"Ind", "Indus", "Индеец"},
    {"Lac", "Lacerta", "Ящерица"},
    {"Leo", "Leo", "Лев"},
    {"Lep", "Lepus", "Заяц"},
    {"Lib", "Libra", "Весы"},
    {"LMi", "Leo Minor", "Малый Лев"},
    {"Lup", "Lupus", "Волк"},
    {"Lyn", "Lynx", "Рысь"},
    {"Lyr", "Lyra", "Лира"},
    {"Men", "Mensa", "Столовая Гора"},
    {"Mic", "Microscopium", "Микроскоп"},
    {"Mon", "Monoceros", "Единорог"},
    {"Mus", "Musca", "Муха"},
    {"Nor", "Norma", "Наугольник"},
    {"Oct", "Octans", "Октант"},
    {"Oph", "Ophiuchus", "Змееносец"},
    {"Ori", "Orion", "Орион"},
    {"Pav", "Pavo", "Павлин"},
    {"Peg", "Pegasus", "Пегас"},
    {"Per", "Perseus", "Персей"},
    {"Phe", "Phoenix", "Феникс"},
    {"Pic", "Pictor", "Живописец"},
    {"PsA", "Piscis Austrinus", "Южная Рыба"},
    {"Psc", "Pisces", "Рыбы"},
    {"Pup", "Puppis", "Корма"},
    {"Pyx", "Pyxis", "Компас"},
    {"Ret", "Reticulum", "Сетка"},
    {"Scl", "Sculptor", "Скульптор"},
    {"Sco", "Scorpius", "Скорпион"},
    {"Sct", "Scutum", "Щит"},
    {"Ser1", "Serpens", "Змея"},  // Caput
    {"Ser2", "Serpens", "Змея"},  // Cauda
    {"Sex", "Sextans", "Секстант"},
    {"Sge", "Sagitta", "Стрела"},
    {"Sgr", "Sagittarius", "Стрелец"},
    {"Tau", "Taurus", "Телец"},
    {"Tel", "Telescopium", "Телескоп"},
    {"TrA", "Triangulum Australe", "Южный Треугольник"},
    {"Tri", "Triangulum", "Треугольник"},
    {"Tuc", "Tucana", "Тукан"},
    {"UMa", "Ursa Major", "Большая Медведица"},
    {"UMi", "Ursa Minor", "Малая Медведица"},
    {"Vel", "Vela", "Паруса"},
    {"Vir", "Virgo", "Дева"},
    {"Vol", "Volans", "Летучая Рыба"},
    {"Vul", "Vulpecula", "Лисичка"},
};

namespace {

// Compares whole strings, not prefixes: both pointers advance together until a character differs
// or either string ends. Neither argument may be null.
bool EqualIgnoringCase(const char* a, const char* b) {
    for (; *a != 0 && *b != 0; ++a, ++b) {
        // The casts matter because std::tolower is undefined for negative values other than EOF,
        // which a plain char above 127 can be.
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    // At least one string has ended here, so the two are equal only if both have. "Ser" against
    // "Ser1" compares 0 with '1' and fails.
    return *a == *b;
}

}  // namespace

// For example, "cma" matches the row at index 19 and gives 20; "Ser" is first replaced by "Ser1",
// at index 73, and gives 74, while "Ser2" goes through unchanged and gives 75.
int ConstellationNumberForCode(const char* code) {
    // Must come before the comparisons, which dereference the pointer.
    if (code == nullptr) return 0;
    // The catalogue writes Serpens as one constellation; its first part stands
    // for it.
    const char* wanted = EqualIgnoringCase(code, "Ser") ? "Ser1" : code;
    // The codes are distinct even when case is ignored, so at most one row can match. An empty
    // code matches none, since no row's code is empty.
    for (int i = 0; i < kConstellationRecordCount; ++i) {
        if (EqualIgnoringCase(kConstellations[i].code, wanted)) return i + 1;
    }
    return 0;
}
