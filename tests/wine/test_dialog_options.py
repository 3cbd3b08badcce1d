"""The star-colour option dialog, used the way a person uses it, in the real host.

`Tavorlin options` reads the setting from its settings file (InitCatalog),
opens the plug-in's dialog, and after it has closed calls FreeCatalog, which
stores the setting; the host prints the stored value before and after. The
dialog is driven with X input (dialogdriver): a click on the check box, then
OK, Cancel, Return, Escape or the close box.
"""

import dialogdriver
import harness

STAR_COLOURS_BOX = dialogdriver.CONTROL_IDS["IDC_STAR_COLOURS_CHECK_BOX"]
OK_BUTTON, CANCEL_BUTTON = dialogdriver.CONTROL_IDS["IDOK"], dialogdriver.CONTROL_IDS["IDCANCEL"]


class OptionsDialogTest(dialogdriver.DialogTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def set_stored_flag(self, value):
        self.host.write("Tavorlin.ini", f"[BSC Color]\r\nStarColorsEnable={value}\r\n".encode())

    def run_dialog(self, stored, toggle, finish, *args, locale=harness.ENGLISH):
        self.set_stored_flag(stored)
        with dialogdriver.Session(self, *args, "options", locale=locale) as person:
            if toggle:
                person.click(STAR_COLOURS_BOX)
            finish(person)
        run = person.run
        self.assertEqual(run.returncode, 0, run.describe())
        self.assertEqual(run.field("before"), stored.encode())
        self.assertEqual(run.field("init"), b"1")
        self.assertEqual(run.fields("message-box"), [])
        return run

    def test_ok_and_enter_store_the_box_as_it_is(self):
        # Toggling the box flips the flag only because the box opened showing
        # the flag: checked when it was on, unchecked when it was off.
        cases = [
            ("1", False, "OK", "1"),
            ("0", False, "OK", "0"),
            ("1", True, "OK", "0"),
            ("0", True, "OK", "1"),
            ("0", True, "Return", "1"),
        ]
        for stored, toggle, how, saved in cases:
            with self.subTest(stored=stored, toggle=toggle, how=how):
                if how == "OK":
                    finish = lambda person: person.click(OK_BUTTON)
                else:
                    finish = lambda person: person.press("Return")
                run = self.run_dialog(stored, toggle, finish)
                self.assertEqual(run.field("result"), b"1")
                self.assertEqual(run.field("saved"), saved.encode())

    def test_cancel_escape_and_close_box_keep_the_flag(self):
        ways = {
            "Cancel": lambda person: person.click(CANCEL_BUTTON),
            "Escape": lambda person: person.press("Escape"),
            "close box": lambda person: person.click_close_box(),
        }
        for stored in ["1", "0"]:
            for way, finish in ways.items():
                with self.subTest(stored=stored, way=way):
                    run = self.run_dialog(stored, True, finish)
                    self.assertEqual(run.field("result"), b"0")
                    self.assertEqual(run.field("saved"), stored.encode())

    def test_a_dialog_ended_without_ok_changes_nothing(self):
        # The box toggled, then the host quits while the dialog is open (the
        # system ends the dialog's loop and posts the WM_QUIT again for the
        # host) or ends it itself with 1: no OK was pressed, so the result is
        # 0 and the flag keeps its value.
        for request, quit_pending in [("quit", b"1"), ("end-dialog 1", b"0")]:
            with self.subTest(request=request):
                run = self.run_dialog("1", True, lambda person: person.host_request(request),
                                      "--host-requests", dialogdriver.HOST_REQUEST_FILE)
                self.assertEqual(run.field("result"), b"0")
                self.assertEqual(run.field("saved"), b"1")
                self.assertEqual(run.field("quit-pending"), quit_pending)

    def test_box_is_checked_when_the_flag_is_on(self):
        folder = dialogdriver.screenshot_folder()
        ink = {}
        for stored in ["1", "0"]:
            self.set_stored_flag(stored)
            with dialogdriver.Session(self, "options") as person:
                self.assertEqual(person.dialog_name(), "BSC5P parameters")
                shot = person.screenshot(folder / f"options-dialog-en-{stored}.png")
                # The box itself: a square at the left end of the control,
                # somewhat smaller than the control is high.
                x, y, width, height = person.control_rect_in_window(STAR_COLOURS_BOX)
                side = round(height * 0.7)
                box = (x, y + (height - side) // 2, side, side)
                ink[stored] = dialogdriver.dark_share(shot, box)
                person.click(CANCEL_BUTTON)
        # A check mark inks a good part of the box; the empty box has only
        # its frame.
        self.assertGreater(ink["1"], ink["0"] + 0.1, ink)

    def test_russian_dialog_toggles_the_flag(self):
        def finish(person):
            self.assertEqual(person.dialog_name(), "Параметры BSC5P")
            person.screenshot(dialogdriver.screenshot_folder() / "options-dialog-ru.png")
            person.click(OK_BUTTON)

        run = self.run_dialog("1", True, finish, "--version-text", "5.10R",
                              locale=harness.RUSSIAN)
        self.assertEqual(run.field("result"), b"1")
        self.assertEqual(run.field("saved"), b"0")


if __name__ == "__main__":
    harness.main()
