/*
 * Keeps one full set of window texts per language as constant tables and picks between them on
 * request, so callers never test the language themselves. The tables are filled by position, so
 * their entries must follow the field order of ViewTexts exactly. As all the fields have the same
 * type, a swapped or missing entry still compiles: it shifts the later texts and can leave the
 * last pointer null.
 */
#include "host/view/ViewTexts.h"

#include "host/HostContext.h"

namespace {

// Some entries have a form their users rely on. SavePicture takes menuFile + 1 as a caption, so
// that text must start with "&": "&File" gives "File". The keys text is one entry made of joined
// literals, so a comma between its lines would shift everything after it.
const ViewTexts kEnglish = {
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
    L"Arrows: pan    + and -: zoom    mouse wheel: zoom at the pointer\n"
    L"Drag: pan    Click: describe a star    Double-click or Enter: detail view\n"
    L"Page Down / Page Up: next / previous star, brightest first\n"
    L"Ctrl+F: find a star    Ctrl+R: rising and setting    Ctrl+D: date\n"
    L"Ctrl+O: star colours    Ctrl+S: save as PNG    Tab: chart / description\n"
    L"Alt+F4: exit",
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

    L"Detail view",
    L"field %.1f\u00b0   stars to %.2f m   labels to %.2f m",
    L"The picture could not be saved.",
    L"Select a star first: click it, or find it with Ctrl+F.",
};

// Same order and same forms as the English table: the status pattern keeps its three
// floating-point conversions in the order field, limit, label, and the file filter keeps its zeros
// between name and pattern.
const ViewTexts kRussian = {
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
    L"Стрелки: сдвиг    + и -: масштаб    колесо мыши: масштаб у указателя\n"
    L"Перетаскивание: сдвиг    Щелчок: описание звезды    Двойной щелчок или Enter: подробный вид\n"
    L"Page Down / Page Up: следующая / предыдущая звезда, от ярких к слабым\n"
    L"Ctrl+F: найти звезду    Ctrl+R: восход и заход    Ctrl+D: дата\n"
    L"Ctrl+O: цвета звёзд    Ctrl+S: сохранить PNG    Tab: карта / описание\n"
    L"Alt+F4: выход",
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

    L"Подробный вид",
    L"поле %.1f\u00b0   звёзды до %.2f m   подписи до %.2f m",
    L"Рисунок не удалось сохранить.",
    L"Сначала выберите звезду: щёлкните её или найдите (Ctrl+F).",
};

}  // namespace

// Asks the host context on every call and keeps no copy of the choice. The reference is to static
// data, so it and its texts stay valid while the program runs.
const ViewTexts& TheViewTexts() {
    return HostIsRussian(TheHostContext()) ? kRussian : kEnglish;
}
