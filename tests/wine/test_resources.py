"""The DLL's own resources, read straight out of BSC5P.dll: both string
tables with their languages, and the four dialog templates, control by
control, against the texts and layouts written down here."""

import struct
import unittest

import harness

RT_STRING, RT_DIALOG = 6, 5
LANG_NEUTRAL, LANG_RUSSIAN = 0x0000, 0x0019

# Window and control styles.
WS_CHILD, WS_VISIBLE, WS_POPUP = 0x40000000, 0x10000000, 0x80000000
WS_CAPTION, WS_SYSMENU, WS_BORDER = 0x00C00000, 0x00080000, 0x00800000
WS_VSCROLL, WS_GROUP, WS_TABSTOP = 0x00200000, 0x00020000, 0x00010000
DS_MODALFRAME, DS_SETFONT = 0x80, 0x40
BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON = 0, 1, 3, 9
CBS_DROPDOWNLIST, CBS_SORT = 3, 0x100
SS_LEFT = 0
BUTTON, EDIT, STATIC, COMBOBOX = 0x80, 0x81, 0x82, 0x85

CHILD = WS_CHILD | WS_VISIBLE
DIALOG_STYLE = 0x90C800C0
assert DIALOG_STYLE == WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT

ENGLISH_TEXTS = {
    201: "Bright Star Catalog (Color)",
    202: "Unable to open file ",
    203: "Error",
    204: "Star",
    205: "Equat. coordinates (J2000):",
    206: ';  Parallax: %0.3f"',
    207: "Spectrum:  ",
    208: "binary;  ",
    209: "spec.-binary   ",
    210: "star in ''Bright Star Catalog''",
    211: "This star is absent in catalog",
    212: "Invalid number",
    213: "Rising/Setting",
    214: "h",
    215: "m",
    216: "s",
}

RUSSIAN_TEXTS = {
    301: "Каталог ярких звезд (Цветн.)",
    302: "Не могу открыть файл ",
    303: "Ошибка",
    304: "Звезда",
    305: "Экват. координаты (J2000):",
    306: ';  Параллакс: %0.3f"',
    307: "Спектр:  ",
    308: "дв.;  ",
    309: "сп-дв.   ",
    310: "звезду в ''Kаталоге ярких звезд''",  # a Latin K
    311: "Такая звезда в каталоге отсутствует",
    312: "Неверный номер",
    313: "Восход/Заход",
    314: "ч",
    315: "м",
    316: "с",
}


def search_dialog(caption, texts, radio_widths):
    bayer, flamsteed, hr = texts[:3]
    find, cancel = texts[3:]
    return {
        "style": DIALOG_STYLE, "rect": (6, 15, 171, 82), "caption": caption,
        "font": (8, "MS Sans Serif"),
        "controls": [
            (101, BUTTON, CHILD | BS_AUTORADIOBUTTON, (5, 7, radio_widths[0], 12), bayer),
            (102, BUTTON, CHILD | BS_AUTORADIOBUTTON, (5, 19, radio_widths[1], 12), flamsteed),
            (103, BUTTON, CHILD | BS_AUTORADIOBUTTON, (5, 31, radio_widths[2], 12), hr),
            (104, COMBOBOX, CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, (21, 46, 27, 65), ""),
            (105, COMBOBOX, CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, (52, 46, 22, 65), ""),
            (106, COMBOBOX, CHILD | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP,
             (78, 46, 86, 62), ""),
            (0xFFFF, STATIC, CHILD | SS_LEFT | WS_GROUP, (5, 68, 15, 8), "HR:"),
            (107, EDIT, CHILD | WS_BORDER | WS_TABSTOP, (21, 66, 27, 12), ""),
            (108, BUTTON, CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, (114, 6, 50, 14), find),
            (109, BUTTON, CHILD | BS_PUSHBUTTON | WS_TABSTOP, (114, 25, 50, 14), cancel),
        ],
    }


def options_dialog(caption, box_rect, box_text, ok, cancel):
    return {
        "style": DIALOG_STYLE, "rect": (6, 15, 123, 60), "caption": caption,
        "font": (8, "MS Sans Serif"),
        "controls": [
            (101, BUTTON, CHILD | BS_AUTOCHECKBOX | WS_TABSTOP, box_rect, box_text),
            (1, BUTTON, CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, (6, 35, 50, 14), ok),
            (2, BUTTON, CHILD | BS_PUSHBUTTON | WS_TABSTOP, (66, 35, 50, 14), cancel),
        ],
    }


DIALOGS = {
    ("BSCFIND_ENG", LANG_NEUTRAL): search_dialog(
        "Find star in Bright Star Catalog",
        ["Bayer designation", "Flamsteed designation", "HR number", "&Find", "&Cancel"],
        (71, 83, 53)),
    ("BSCFIND_RUS", LANG_RUSSIAN): search_dialog(
        "Поиск звезды в каталоге ярких звезд",
        ["Обозначение Байера", "Обозначение Флэмстида", "Номер HR", "&Найти", "&Отмена"],
        (87, 102, 50)),
    ("ENABLECLR_ENG", LANG_NEUTRAL): options_dialog(
        "BSC5P parameters", (28, 11, 70, 12), "Enable star colors", "&OK", "&Cancel"),
    ("ENABLECLR_RUS", LANG_RUSSIAN): options_dialog(
        "Параметры BSC5P", (10, 12, 108, 12), "Использовать цвета звезд", "&Верно", "&Отмена"),
}


class PeResources:
    """The resource tree of a 32-bit PE file: {(type, name, language): bytes}."""

    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        sections, optional_size = struct.unpack_from("<xxHxxxxxxxxxxxxH", data, pe + 4)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x10B:
            raise ValueError("not a 32-bit PE file")
        self.root_rva = struct.unpack_from("<I", data, optional + 96 + 2 * 8)[0]
        self.sections = []
        for i in range(sections):
            at = optional + optional_size + 40 * i
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, at + 8)
            self.sections.append((rva, max(size, raw_size), raw))
        self.root = self.offset(self.root_rva)
        self.entries = {}
        for type_id, type_dir in self.directory(self.root):
            for name, name_dir in self.directory(self.root + type_dir):
                for language, leaf in self.directory(self.root + name_dir):
                    rva, size = struct.unpack_from("<II", data, self.root + leaf)
                    start = self.offset(rva)
                    self.entries[(type_id, name, language)] = data[start:start + size]

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} outside every section")

    def directory(self, at):
        named, numbered = struct.unpack_from("<HH", self.data, at + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
            if name & 0x80000000:
                where = self.root + (name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, where)[0]
                name = self.data[where + 2:where + 2 + 2 * length].decode("utf-16-le")
            yield name, target & 0x7FFFFFFF


def strings_of(resources):
    """{id: (text, language)} from every string table block."""
    found = {}
    for (type_id, block, language), data in resources.entries.items():
        if type_id != RT_STRING:
            continue
        at = 0
        for slot in range(16):
            length = struct.unpack_from("<H", data, at)[0]
            text = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            at += 2 + 2 * length
            if length:
                found[(block - 1) * 16 + slot] = (text, language)
    return found


class TemplateReader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def unpack(self, form):
        values = struct.unpack_from("<" + form, self.data, self.at)
        self.at += struct.calcsize("<" + form)
        return values

    def text(self):
        end = self.at
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        value = self.data[self.at:end].decode("utf-16-le")
        self.at = end + 2
        return value

    def text_or_ordinal(self):
        if self.data[self.at:self.at + 2] == b"\xff\xff":
            return self.unpack("xxH")[0]
        return self.text()

    def align(self):
        self.at = (self.at + 3) & ~3


def read_dialog(data):
    """A DLGTEMPLATE with its items, as the same dict shape as DIALOGS."""
    reader = TemplateReader(data)
    style, _ex_style, count, x, y, cx, cy = reader.unpack("IIHhhhh")
    menu, window_class, caption = reader.text_or_ordinal(), reader.text_or_ordinal(), reader.text()
    font = (reader.unpack("H")[0], reader.text()) if style & DS_SETFONT else None
    controls = []
    for _ in range(count):
        reader.align()
        item_style, _item_ex, ix, iy, icx, icy, item_id = reader.unpack("IIhhhhH")
        item_class = reader.text_or_ordinal()
        title = reader.text_or_ordinal()
        extra = reader.unpack("H")[0]
        reader.at += extra
        controls.append((item_id, item_class, item_style, (ix, iy, icx, icy), title))
    return {"style": style, "rect": (x, y, cx, cy), "caption": caption, "font": font,
            "controls": controls, "menu": menu, "class": window_class}


class ResourceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.resources = PeResources(harness.plugin_dll().read_bytes())

    def test_string_tables_hold_every_text_in_its_language(self):
        found = strings_of(self.resources)
        expected = {id_: (text, LANG_NEUTRAL) for id_, text in ENGLISH_TEXTS.items()}
        expected.update({id_: (text, LANG_RUSSIAN) for id_, text in RUSSIAN_TEXTS.items()})
        self.assertEqual(found, expected)

    def test_russian_texts_exist_in_windows_1251(self):
        # LoadStringA hands them out in the ANSI code page; on a Russian system
        # every character must have a Windows-1251 byte.
        for id_, text in RUSSIAN_TEXTS.items():
            with self.subTest(id=id_):
                self.assertEqual(text.encode("cp1251").decode("cp1251"), text)

    def test_dialog_templates(self):
        names = {(name, language) for type_id, name, language in self.resources.entries
                 if type_id == RT_DIALOG}
        self.assertEqual(names, set(DIALOGS))
        for (name, language), expected in DIALOGS.items():
            with self.subTest(dialog=name):
                dialog = read_dialog(self.resources.entries[(RT_DIALOG, name, language)])
                self.assertEqual((dialog["menu"], dialog["class"]), ("", ""))
                for field in ("style", "rect", "caption", "font"):
                    self.assertEqual(dialog[field], expected[field], field)
                self.assertEqual(len(dialog["controls"]), len(expected["controls"]))
                for got, want in zip(dialog["controls"], expected["controls"]):
                    self.assertEqual(got, want)


if __name__ == "__main__":
    harness.main()
