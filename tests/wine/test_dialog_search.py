"""The star search dialog, used the way a person uses it, in the real host.

Each test runs `Tavorlin search` under the display and drives the plug-in's
dialog with X input (dialogdriver): clicks on the radio buttons and
buttons, drop-down lists opened with a click and walked with the arrow
keys, typing in the HR field, Return, Escape and the close box. What the
host prints afterwards is what SearchObjDialog handed it.
"""

import dialogdriver
import harness
from dialogdriver import (BAYER_INDEX_ENTRIES, BAYER_RADIO, CANCEL_BUTTON,
                          CONSTELLATION_LIST, FIND_BUTTON, FLAMSTEED_RADIO,
                          GREEK_LETTER_KEYS, HR_EDIT, HR_RADIO, INDEX_LIST,
                          LETTER_OR_NUMBER_LIST, system_calls)


NOTHING_WRITTEN = "cc" * (26 + 8)  # the host's buffer with its guard bytes, untouched

# The controls that each mode enables; the radio buttons and buttons stay
# enabled in every mode.
MODE_CONTROLS = {LETTER_OR_NUMBER_LIST, INDEX_LIST, CONSTELLATION_LIST, HR_EDIT}
ENABLED_IN_MODE = {
    BAYER_RADIO: {LETTER_OR_NUMBER_LIST, INDEX_LIST, CONSTELLATION_LIST},
    FLAMSTEED_RADIO: {LETTER_OR_NUMBER_LIST, CONSTELLATION_LIST},
    HR_RADIO: {HR_EDIT},
}
# From the opening Bayer mode through every change of mode.
EVERY_MODE_CHANGE = [FLAMSTEED_RADIO, HR_RADIO, BAYER_RADIO, HR_RADIO, FLAMSTEED_RADIO,
                     BAYER_RADIO]

# The brief record's position is the table's: whole arc seconds.
ARCSEC_DEGREES = 1 / 3600


class SearchDialogTest(dialogdriver.DialogTestCase):

    constellations = {}  # list 106 by language, read from the host once

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def list_position(self, name, russian=False):
        if russian not in self.constellations:
            records = dialogdriver.host_constellations(self, russian)
            self.constellations[russian] = dialogdriver.constellation_list(records)
        return self.constellations[russian].index(name)

    def search(self, *args, locale=harness.ENGLISH):
        return dialogdriver.Session(self, *args, "search", locale=locale)

    def probed_search(self, *options, dialogs=1):
        """A search whose host answers person.controls()."""
        return dialogdriver.Session(self, *options, "search", "26", str(dialogs),
                                    dialogdriver.CONTROL_REQUEST_FILE)

    def choose_bayer(self, person, letter, index, constellation, russian=False):
        person.choose(LETTER_OR_NUMBER_LIST, GREEK_LETTER_KEYS.index(letter))
        person.choose(INDEX_LIST, BAYER_INDEX_ENTRIES.index(index))
        person.choose(CONSTELLATION_LIST, self.list_position(constellation, russian))

    def assert_found(self, run, hr_number, exact_position=True):
        self.assertEqual(run.returncode, 0, run.describe())
        self.assertEqual(run.field("result"), b"1", run.describe())
        self.assertEqual(run.field("catalog-code"), b"BSC5P")
        self.assertEqual(int(run.field("star-index")), dialogdriver.star_index_of(hr_number))
        self.assertEqual(int(run.field("hr")), hr_number)
        self.assertEqual(run.hex_field("buffer")[26:], b"\xcc" * 8, "guard bytes overwritten")
        ra, dec = float(run.field("ra")), float(run.field("dec"))
        expected_ra, expected_dec = dialogdriver.catalogue_position(hr_number)
        if exact_position:
            # The data file's J2000 position as stored, no proper motion.
            self.assertAlmostEqual(ra, expected_ra, places=7)
            self.assertAlmostEqual(dec, expected_dec, places=7)
        else:
            # Rounded to the nearest arc second (a half may go either way).
            self.assertLessEqual(abs(ra - expected_ra), ARCSEC_DEGREES / 2 + 1e-9)
            self.assertLessEqual(abs(dec - expected_dec), ARCSEC_DEGREES / 2 + 1e-9)
            self.assertAlmostEqual(ra * 3600, round(ra * 3600), places=6)
            self.assertAlmostEqual(dec * 3600, round(dec * 3600), places=6)

    def assert_nothing_found(self, run, messages):
        self.assertEqual(run.returncode, 0, run.describe())
        self.assertEqual(run.field("result"), b"0", run.describe())
        self.assertEqual(run.field("buffer").decode(), NOTHING_WRITTEN)
        self.assertEqual(run.fields("message-box"), messages)
        self.assertEqual(run.fields("star-index"), [])

    # --- the three ways to name a star ---

    def test_bayer_alpha_canis_majoris_finds_sirius(self):
        with self.search() as person:
            self.assertEqual(person.dialog_name(), "Find star in Bright Star Catalog")
            # The plug-in found the host's main window as the dialog's owner.
            self.assertEqual(dialogdriver.window_owner(person.dialog), person.main_window)
            folder = dialogdriver.screenshot_folder()
            person.screenshot(folder / "search-dialog-en.png")
            person.drop_down(LETTER_OR_NUMBER_LIST)
            person.screenshot(folder / "search-dialog-en-greek-letters.png", with_lists=True)
            person.close_list()
            self.choose_bayer(person, "a", "-", "Canis Major")
            person.screenshot(folder / "search-dialog-en-alpha-cma.png")
            person.click(FIND_BUTTON)
        self.assert_found(person.run, 2491)
        self.assertEqual(person.run.field("star-index"), b"1")
        self.assertEqual(person.run.fields("message-box"), [])

    def test_flamsteed_58_orionis_finds_betelgeuse_with_the_enter_key(self):
        with self.search() as person:
            person.click(FLAMSTEED_RADIO)
            person.choose(LETTER_OR_NUMBER_LIST, 58 - 1)  # "1" to "255" in order
            person.choose(CONSTELLATION_LIST, self.list_position("Orion"))
            person.press("Return")  # the default button, Find
        self.assert_found(person.run, 2061)

    def test_hr_7001_finds_vega(self):
        with self.search() as person:
            person.click(HR_RADIO)
            person.type_into(HR_EDIT, "7001")
            person.click(FIND_BUTTON)
        self.assert_found(person.run, 7001, exact_position=False)

    # --- nothing found, bad input, giving up ---

    def test_absent_star_is_reported_and_returns_false(self):
        # No star of the catalogue is omega Crucis.
        with self.search() as person:
            self.choose_bayer(person, "w", "-", "Crux")
            person.click(FIND_BUTTON)
        self.assert_nothing_found(person.run, [b"Error | This star is absent in catalog"])

    def test_invalid_hr_number_keeps_the_dialog_open(self):
        for text in ["abc", "", "12x"]:
            with self.subTest(text=text), self.search() as person:
                person.click(HR_RADIO)
                person.type_into(HR_EDIT, text)
                person.click(FIND_BUTTON)
                person.wait_for_message_box()
                self.assertIn(person.dialog, person.visible_windows())
                person.click(CANCEL_BUTTON)
            self.assert_nothing_found(person.run, [b"Error | Invalid number"])

    def test_a_corrected_hr_number_finds_the_star(self):
        with self.search() as person:
            person.click(HR_RADIO)
            person.type_into(HR_EDIT, "abc")
            person.press("Return")
            person.wait_for_message_box()
            person.type_into(HR_EDIT, "2491")
            person.press("Return")
        self.assert_found(person.run, 2491, exact_position=False)
        self.assertEqual(person.run.fields("message-box"), [b"Error | Invalid number"])

    def test_cancel_and_the_close_box_return_false(self):
        for way in ["cancel", "close box"]:
            with self.subTest(way=way), self.search() as person:
                self.choose_bayer(person, "a", "-", "Canis Major")
                if way == "cancel":
                    person.click(CANCEL_BUTTON)
                else:
                    person.click_close_box()
            self.assert_nothing_found(person.run, [])

    def test_escape_leaves_the_dialog_open(self):
        with self.search() as person:
            person.click(HR_RADIO)
            person.type_into(HR_EDIT, "2491")
            person.press("Escape")
            # Still open and still taking input: Find after it finds the star.
            person.click(FIND_BUTTON)
        self.assert_found(person.run, 2491, exact_position=False)
        self.assertEqual(person.run.fields("message-box"), [])

    def test_escape_then_close_box(self):
        with self.search() as person:
            person.press("Escape")
            # A list that still drops down shows the dialog took the Escape
            # and stayed.
            person.drop_down(CONSTELLATION_LIST)
            person.close_list()
            person.click_close_box()
        self.assert_nothing_found(person.run, [])

    def test_a_buffer_below_26_bytes_opens_no_dialog(self):
        run = self.run_on_dialog_display("--answer-message-boxes", "search", "25")
        self.assertEqual(run.returncode, 0, run.describe())
        self.assertEqual(run.field("result"), b"0")
        self.assertEqual(run.hex_field("buffer"), b"\xcc" * (25 + 8))

    # --- the controls of each mode, a second dialog, the fonts ---

    def test_each_mode_enables_only_its_controls(self):
        with self.probed_search() as person:
            states = [(BAYER_RADIO, person.controls())]
            for radio in EVERY_MODE_CHANGE:
                states.append((radio, person.controls_after_click(radio)))
            person.click(CANCEL_BUTTON)
        for step, (radio, state) in enumerate(states):
            with self.subTest(step=step, radio=radio):
                self.assertEqual(state["checked"], {radio})
                self.assertEqual(state["enabled"] & MODE_CONTROLS, ENABLED_IN_MODE[radio])
        self.assertEqual(person.run.field("result"), b"0")

    def test_a_second_dialog_opens_in_bayer_mode_with_the_first_entries(self):
        with self.probed_search(dialogs=2) as person:
            # Leave other entries chosen and the HR field filled behind.
            self.choose_bayer(person, "b", "2", "Orion")
            person.click(HR_RADIO)
            person.type_into(HR_EDIT, "7001")
            person.click(FIND_BUTTON)
            person.wait_for_next_dialog()
            state = person.controls()
            person.click(CANCEL_BUTTON)
        run = person.run
        self.assertEqual(run.returncode, 0, run.describe())
        self.assertEqual(run.fields("result"), [b"1", b"0"], run.describe())
        self.assertEqual(run.field("hr"), b"7001")
        self.assertEqual(run.fields("buffer")[1].decode(), NOTHING_WRITTEN)
        self.assertEqual(state["checked"], {BAYER_RADIO})
        self.assertEqual(state["enabled"] & MODE_CONTROLS, ENABLED_IN_MODE[BAYER_RADIO])
        self.assertEqual(state["selected"],
                         {LETTER_OR_NUMBER_LIST: 0, INDEX_LIST: 0, CONSTELLATION_LIST: 0})
        self.assertEqual(state["hr_text"], b"")

    def test_changing_modes_keeps_one_list_font_and_closing_frees_it(self):
        # Bayer and Flamsteed mode each give list 104 a new font; HR mode
        # keeps the last one.
        with self.probed_search() as person:
            fonts_open = person.controls()["fonts"]
            fonts_per_step = [person.controls_after_click(radio)["fonts"]
                              for radio in EVERY_MODE_CHANGE * 2]
            person.click(CANCEL_BUTTON)
        run = person.run
        self.assertEqual(run.returncode, 0, run.describe())
        fonts_before = int(run.field("fonts-before"))
        # The count sees the dialog's fonts: its own and the list's.
        self.assertGreaterEqual(fonts_open, fonts_before + 2)
        self.assertEqual(fonts_per_step, [fonts_open] * len(fonts_per_step))
        self.assertEqual(int(run.field("fonts-after")), fonts_before)
        # Windows counts every GDI object; Wine's count is always 0.
        self.assertEqual(run.field("gdi-objects-after"), run.field("gdi-objects-before"))

    def test_clicking_the_checked_radio_button_refills_list_104(self):
        # A click on the radio button already checked refills list 104 for
        # its mode (a new font each time) and selects entry 0.
        with self.probed_search("--record-system-calls") as person:
            states = []
            for radio, chosen in [(BAYER_RADIO, 5), (FLAMSTEED_RADIO, 9)]:
                if radio != BAYER_RADIO:
                    person.controls_after_click(radio)
                person.choose(LETTER_OR_NUMBER_LIST, chosen)
                before = person.controls()
                person.click(radio)
                after = person.controls_until(
                    lambda state: state["selected"][LETTER_OR_NUMBER_LIST] == 0)
                states.append((radio, chosen, before, after))
            person.click(CANCEL_BUTTON)
        for radio, chosen, before, after in states:
            with self.subTest(radio=radio):
                self.assertEqual(before["selected"][LETTER_OR_NUMBER_LIST], chosen)
                self.assertEqual(after["checked"], {radio})
                self.assertEqual(after["selected"][LETTER_OR_NUMBER_LIST], 0)
                self.assertEqual(after["counts"][LETTER_OR_NUMBER_LIST],
                                 24 if radio == BAYER_RADIO else 255)
        # Opening, Bayer again, Flamsteed, Flamsteed again.
        self.assertEqual(len(system_calls(person.run, "CreateFontIndirectA")), 4)

    # --- a hostile host ---

    def test_a_host_counting_int_max_constellations_opens_the_dialog_at_once(self):
        # "CNAME" reports 2147483647 records and answers 100,000 of them: the
        # list reads records 1 to 255 only (a star's constellation is one
        # byte), less the second part of Serpens, and opens within a second.
        with self.probed_search("--constellation-count", "2147483647",
                                "--constellation-records", "100000",
                                "--record-system-calls") as person:
            state = person.controls()
            # Alpha, any index, Andromeda: the first entries, as the dialog opens.
            person.press("Return")
        run = person.run
        init = system_calls(run, "WM_INITDIALOG")
        self.assertEqual(len(init), 1, run.describe())
        self.assertLess(int(init[0]["milliseconds"]), 1000)
        self.assertEqual(state["counts"][CONSTELLATION_LIST], 254)
        self.assert_found(run, 15)

    def test_a_dialog_ended_without_find_hands_over_no_star(self):
        # The first dialog finds Vega. While the second is open the host
        # quits (the system ends the dialog's loop and posts the WM_QUIT again
        # for the host) or ends it itself with 1; either end code says
        # nothing of a Find, and no star, old or new, is handed over.
        for request, quit_pending in [("quit", b"1"), ("end-dialog 1", b"0")]:
            with self.subTest(request=request):
                with dialogdriver.Session(self, "--host-requests", dialogdriver.HOST_REQUEST_FILE,
                                          "--record-system-calls", "search", "26",
                                          "2") as person:
                    person.click(HR_RADIO)
                    person.type_into(HR_EDIT, "7001")
                    person.click(FIND_BUTTON)
                    person.wait_for_next_dialog()
                    person.host_request(request)
                run = person.run
                self.assertEqual(run.returncode, 0, run.describe())
                ends = [call.words[0] for call in system_calls(run, "DialogBoxParamA-returned")]
                self.assertEqual(len(ends), 2, run.describe())
                self.assertNotEqual(ends[1], "0")
                self.assertEqual(run.fields("result"), [b"1", b"0"], run.describe())
                self.assertEqual(run.fields("hr"), [b"7001"])
                self.assertEqual(run.fields("buffer")[1].decode(), NOTHING_WRITTEN)
                self.assertEqual(run.fields("message-box"), [])
                self.assertEqual(run.field("quit-pending"), quit_pending)

    # --- Russian ---

    def test_russian_dialog_finds_sirius(self):
        canis_major = [name for _, code, name in
                       dialogdriver.host_constellations(self, russian=True) if code == "CMa"][0]
        self.list_position(canis_major, russian=True)
        with self.search("--version-text", "5.10R", locale=harness.RUSSIAN) as person:
            self.assertEqual(person.dialog_name(), "Поиск звезды в каталоге ярких звезд")
            folder = dialogdriver.screenshot_folder()
            person.screenshot(folder / "search-dialog-ru.png")
            self.choose_bayer(person, "a", "-", canis_major, russian=True)
            person.click(FIND_BUTTON)
        self.assert_found(person.run, 2491)


class SearchWithoutDialogTest(harness.HostTestCase):
    """What SearchObjDialog answers before any dialog would open."""

    def test_caption_fits_only_with_its_terminator(self):
        caption = b"star in ''Bright Star Catalog''"
        for size, written in [(len(caption), False), (len(caption) + 1, True)]:
            with self.subTest(size=size):
                run = self.run_ok("search-caption", str(size))
                buffer = run.hex_field("buffer")
                self.assertEqual(run.field("result"), b"1" if written else b"0")
                if written:
                    self.assertEqual(run.field("caption"), caption)
                    self.assertEqual(buffer[:size], caption + b"\0")
                else:
                    self.assertEqual(buffer[:size], b"\xcc" * size)
                self.assertEqual(buffer[size:], b"\xcc" * 8)


if __name__ == "__main__":
    harness.main()
