/*
 * Holds the host's words as two constant tables, English and Russian, and hands out references to
 * them. The language is looked up in the host context on every call and never cached, so the text
 * follows the version text that SetUpHost stores, and a call made before that goes by whatever the
 * context holds then. Chart strings are narrow UTF-8, window strings are wide. FixedText takes its
 * table as an argument, so it can write a number for either language whatever the host's own is.
 */
#include "host/HostTexts.h"

#include <cstdio>

#include "host/HostContext.h"

namespace {

// Holds only the end mark, so a search stops at once and every English region is titled from its
// own name. The table's pointer is thus never null.
const RegionTitleEntry kNoRegionTitles[] = {{nullptr, nullptr}};

// The null entry ends the list, so a new region goes above it. A region missing here still gets a
// title, but from its Latin name: without its row "crux" would appear as "Crux" on a Russian
// chart.
const RegionTitleEntry kRussianRegionTitles[] = {
    {"orion", "Орион"},
    {"ursa-major", "Большая Медведица"},
    {"cassiopeia", "Кассиопея"},
    {"scorpius", "Скорпион"},
    {"crux", "Южный Крест"},
    {"pleiades", "Плеяды"},
    {nullptr, nullptr},
};

// Filled by position: a string must stand where its field stands in ChartTexts or ViewTexts, and
// two swapped neighbours of the same type still compile. The file filter has zeros inside it and
// ends with two, so code that measures it as an ordinary string sees only the first part.
const HostTexts kEnglish = {
    {
        "centre",
        "field",
        "stars to mag ",
        "",
        "labels to mag ",
        "",
        "J2000",
        "Detail",
        "h",
        "m",
        '.',
        "Magnitude",
        "B\xE2\x88\x92V colour",
        "N",
        "E",
        kNoRegionTitles,
    },
    {
        L"&File",
        L"&Save as PNG...\tCtrl+S",
        L"E&xit\tAlt+F4",
        L"&Star",
        L"&Find...\tCtrl+F",
        L"&Find ",
        L"&Rising/Setting...\tCtrl+R",
        L"&Detail view\tEnter",
        L"&Chart",
        L"Zoom &in\t+",
        L"Zoom ou&t\t-",
        L"&Date...\tCtrl+D",
        L"&Options...\tCtrl+O",
        L"&Help",
        L"&Keys...\tF1",

        L"No star selected.",
        L"Click a star to describe it; double-click for a detail view.",
        L"Keys",
        {
            {L"Arrows", L"pan"},
            {L"+ and -", L"zoom"},
            {L"Mouse wheel", L"zoom at the pointer"},
            {L"Drag", L"pan"},
            {L"Click", L"describe a star"},
            {L"Double-click, Enter", L"detail view"},
            {L"Page Down, Page Up", L"next, previous star, brightest first"},
            {L"Esc", L"clear the selection"},
            {L"Ctrl+F", L"find a star"},
            {L"Ctrl+R", L"rising and setting"},
            {L"Ctrl+D", L"chart date"},
            {L"Ctrl+O", L"star colours"},
            {L"Ctrl+S", L"save as PNG"},
            {L"Tab", L"chart / description"},
            {L"Ctrl+C", L"copy the description (in the panel)"},
            {L"Alt+F4", L"exit"},
        },
        L"PNG pictures (*.png)\0*.png\0All files\0*.*\0\0",

        L"Chart date",
        L"&Date (YYYY-MM-DD):",
        L"A date is written YYYY-MM-DD, for example 2026-12-22.",
        L"OK",
        L"Cancel",
        L"Close",

        L"Rising/Setting",
        L"Date:",
        L"Observer:",
        L"Rises:",
        L"Transit:",
        L"Sets:",
        L"always above the horizon",
        L"never rises",
        L"UT",
        L"N",
        L"S",
        L"E",
        L"W",
        L"(after rising on %ls)",

        L"Detail view",
        L"field %ls\u00b0   stars to %ls m   labels to %ls m",
        L"RA %ls\u00b0   Dec %ls\u00b0   J2000",
        L"The picture could not be saved.",
        L"Select a star first: click it, or find it with Ctrl+F.",
    },
};

// Each %ls text needs as many placeholders, in the same order of meaning, as its English twin,
// because the caller passes the same arguments for both. The words after a number are filled here
// and empty in English: "звёзды до 6,00 зв. вел." against "stars to mag 6.00".
const HostTexts kRussian = {
    {
        "центр",
        "поле",
        "звёзды до ",
        " зв. вел.",
        "подписи до ",
        " зв. вел.",
        "J2000",
        "Подробный вид",
        "ч",
        "м",
        ',',
        "Звёздная величина",
        "Показатель цвета B\xE2\x88\x92V",
        "С",
        "В",
        kRussianRegionTitles,
    },
    {
        L"&Файл",
        L"&Сохранить как PNG...\tCtrl+S",
        L"&Выход\tAlt+F4",
        L"&Звезда",
        L"&Найти...\tCtrl+F",
        L"&Найти ",
        L"&Восход/Заход...\tCtrl+R",
        L"&Подробный вид\tEnter",
        L"&Карта",
        L"&Крупнее\t+",
        L"&Мельче\t-",
        L"&Дата...\tCtrl+D",
        L"&Параметры...\tCtrl+O",
        L"&Справка",
        L"&Клавиши...\tF1",

        L"Звезда не выбрана.",
        L"Щёлкните звезду, чтобы увидеть её описание; двойной щелчок — подробный вид.",
        L"Клавиши",
        {
            {L"Стрелки", L"сдвиг"},
            {L"+ и -", L"масштаб"},
            {L"Колесо мыши", L"масштаб у указателя"},
            {L"Перетаскивание", L"сдвиг"},
            {L"Щелчок", L"описание звезды"},
            {L"Двойной щелчок, Enter", L"подробный вид"},
            {L"Page Down, Page Up", L"следующая, предыдущая звезда, от ярких к слабым"},
            {L"Esc", L"снять выбор"},
            {L"Ctrl+F", L"найти звезду"},
            {L"Ctrl+R", L"восход и заход"},
            {L"Ctrl+D", L"дата карты"},
            {L"Ctrl+O", L"цвета звёзд"},
            {L"Ctrl+S", L"сохранить как PNG"},
            {L"Tab", L"карта / описание"},
            {L"Ctrl+C", L"копировать описание (в панели)"},
            {L"Alt+F4", L"выход"},
        },
        L"Рисунки PNG (*.png)\0*.png\0Все файлы\0*.*\0\0",

        L"Дата карты",
        L"&Дата (ГГГГ-ММ-ДД):",
        L"Дата пишется ГГГГ-ММ-ДД, например 2026-12-22.",
        L"ОК",
        L"Отмена",
        L"Закрыть",

        L"Восход/Заход",
        L"Дата:",
        L"Наблюдатель:",
        L"Восход:",
        L"Кульминация:",
        L"Заход:",
        L"не заходит",
        L"не восходит",
        L"UT",
        L"с. ш.",
        L"ю. ш.",
        L"в. д.",
        L"з. д.",
        L"(после восхода %ls)",

        L"Подробный вид",
        L"поле %ls\u00b0   звёзды до %ls зв. вел.   подписи до %ls зв. вел.",
        L"прям. восх. %ls\u00b0   скл. %ls\u00b0   J2000",
        L"Рисунок не удалось сохранить.",
        L"Сначала выберите звезду: щёлкните её или найдите (Ctrl+F).",
    },
};

}  // namespace

// Both tables last as long as the program, so callers may keep the reference and the pointers in
// it.
const HostTexts& HostTextsIn(bool russian) { return russian ? kRussian : kEnglish; }

const HostTexts& TheHostTexts() { return HostTextsIn(HostIsRussian(TheHostContext())); }

const ChartTexts& TheChartTexts() { return TheHostTexts().chart; }

const ViewTexts& TheViewTexts() { return TheHostTexts().view; }

std::string FixedText(double value, int decimals, const ChartTexts& texts) {
    // Room for 63 characters and the zero; snprintf cuts a longer number instead of writing past
    // the end.
    char text[64];
    // Rounds to the decimals asked for: 35.96 with one decimal gives "36.0".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    // Relies on the "C" numeric locale a program starts with, where %f writes a point and no digit
    // grouping, so at most one character changes: 6.0 with two decimals becomes "6.00", then
    // "6,00" in Russian. With zero decimals there is no point to replace.
    for (char& c : written)
        if (c == '.') c = texts.decimalPoint;
    return written;
}
