"""What the plug-in asks of the system for its two dialogs and its error boxes.

The test driver's --record-system-calls points some of the plug-in's imports
at recorders (hostcheck/SystemCallRecorder.h): each call is printed as a
"system-call:" line with its arguments before the real function runs.
GetTopWindow(NULL) and GetForegroundWindow answer hidden windows of the
driver's own ("decoy-top", "decoy-foreground"), so an owner tells which call
it came from. --screen-size makes GetSystemMetrics tell the plug-in of
another screen, and --host-requests lets the test end a dialog that lies
off the screen.
"""

import struct

import dialogdriver
import harness
from dialogdriver import (BAYER_RADIO, CANCEL_BUTTON, CONSTELLATION_LIST, FIND_BUTTON,
                          FLAMSTEED_RADIO, HR_EDIT, HR_RADIO, INDEX_LIST,
                          LETTER_OR_NUMBER_LIST, system_calls)

MB_OK, MB_ICONERROR = 0x0, 0x10
HWND_TOP = 0
SWP_NOSIZE, SWP_NOACTIVATE = 0x1, 0x10
SCREEN = tuple(int(n) for n in dialogdriver.SCREEN.split("x")[:2])


def half(number):
    """A signed division by 2 that truncates towards zero, as C's does."""
    return -(-number // 2) if number < 0 else number // 2


class LogFont:
    """A LOGFONTA as CreateFontIndirectA was given it (60 bytes)."""

    def __init__(self, data):
        self.data = data
        self.height = struct.unpack_from("<i", data, 0)[0]
        self.charset = data[23]
        self.face = data[28:60]

    def with_fields(self, height, charset, face):
        data = bytearray(self.data)
        struct.pack_into("<i", data, 0, height)
        data[23] = charset
        data[28:60] = face
        return bytes(data)


class DialogRulesTest(dialogdriver.DialogTestCase):

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def recorded(self, *args):
        return dialogdriver.Session(self, "--record-system-calls", *args)

    def test_error_boxes_have_the_error_icon_an_ok_button_and_their_owner(self):
        # Load and "not found" belong to the window at the top of the
        # system's order; "Invalid number" to the search dialog.
        def load_without_data_files():
            for name in ("STARSA.DAT", "STARSB.DAT"):
                self.host.path(name).unlink()
            return self.run_on_dialog_display("--record-system-calls", "--answer-message-boxes",
                                              "load")

        def star_not_found():  # no star of the catalogue is omega Crucis
            with self.recorded("search") as person:
                person.choose(LETTER_OR_NUMBER_LIST, dialogdriver.GREEK_LETTER_KEYS.index("w"))
                records = dialogdriver.host_constellations(self)
                person.choose(CONSTELLATION_LIST,
                              dialogdriver.constellation_list(records).index("Crux"))
                person.click(FIND_BUTTON)
            return person.run

        def invalid_number():
            with self.recorded("search") as person:
                person.click(HR_RADIO)
                person.type_into(HR_EDIT, "abc")
                person.click(FIND_BUTTON)
                person.wait_for_message_box()
                person.click(CANCEL_BUTTON)
            return person.run

        cases = [
            ("load", load_without_data_files, "decoy-top", "Error | Unable to open file STARSA.DAT"),
            ("not found", star_not_found, "decoy-top", "Error | This star is absent in catalog"),
            ("invalid number", invalid_number, "dialog:BSCFIND_ENG", "Error | Invalid number"),
        ]
        for what, make_run, owner, texts in cases:
            with self.subTest(what=what):
                self.host.copy_data_files()
                run = make_run()
                self.assertEqual(run.returncode, 0, run.describe())
                boxes = system_calls(run, "MessageBoxA")
                self.assertEqual(len(boxes), 1, run.describe())
                self.assertEqual(boxes[0]["owner"], owner)
                self.assertEqual(int(boxes[0]["type"], 16), MB_ICONERROR | MB_OK)
                self.assertEqual(boxes[0].tail, texts)
                self.assertEqual(run.fields("message-box"), [texts.encode()])

    def test_dialogs_open_centred_and_keep_the_focus_their_init_leaves(self):
        # The search dialog belongs to the host's main window and returns 1
        # from WM_INITDIALOG, so the system focuses its first tab stop (the
        # Bayer radio button: checking a radio button gives it the tab stop);
        # the option dialog belongs to the foreground window and returns 0.
        # Neither procedure sets the focus itself. On a screen smaller than
        # the dialog one of the two sizes makes an odd negative difference,
        # whose half truncates towards zero.
        dialogs = [
            ("search", "BSCFIND_ENG", "main", 1),
            ("options", "ENABLECLR_ENG", "decoy-foreground", 0),
        ]
        for command, template, owner, init_result in dialogs:
            for screen in [None, (100, 50), (101, 51)]:
                with self.subTest(command=command, screen=screen):
                    size = ["--screen-size", *map(str, screen)] if screen else []
                    arguments = [command]
                    if command == "search":
                        arguments += ["26", "1", dialogdriver.CONTROL_REQUEST_FILE]
                    with self.recorded(*size, "--host-requests", dialogdriver.HOST_REQUEST_FILE,
                                       *arguments) as person:
                        state = person.controls() if command == "search" else None
                        person.host_request("end-dialog 0")
                    run = person.run
                    self.assertEqual(run.returncode, 0, run.describe())

                    opened = system_calls(run, "DialogBoxParamA")
                    self.assertEqual(len(opened), 1, run.describe())
                    self.assertEqual(opened[0].fields, {"template": template,
                                                        "instance": "plug-in",
                                                        "owner": owner, "param": "0"})

                    metrics = {int(call["index"]): int(call["value"])
                               for call in system_calls(run, "GetSystemMetrics")}
                    width, height = screen or SCREEN
                    self.assertEqual((metrics[0], metrics[1]), (width, height))
                    moves = system_calls(run, "SetWindowPos")
                    self.assertEqual(len(moves), 1, run.describe())
                    move = moves[0]
                    window_width, window_height = map(int, move["size"].split("x"))
                    self.assertEqual(move["window"], "dialog:" + template)
                    self.assertEqual(int(move["after"], 16), HWND_TOP)
                    self.assertEqual(int(move["flags"], 16), SWP_NOSIZE | SWP_NOACTIVATE)
                    self.assertEqual((int(move["x"]), int(move["y"])),
                                     (half(width - window_width), half(height - window_height)))

                    init = system_calls(run, "WM_INITDIALOG")
                    self.assertEqual(len(init), 1, run.describe())
                    self.assertEqual(int(init[0]["result"]), init_result)
                    self.assertEqual(init[0]["focus-after"], init[0]["focus-before"])
                    if command == "search":
                        self.assertEqual(state["first_tab_stop"], BAYER_RADIO)
                        self.assertEqual(state["focus"], state["first_tab_stop"])

    def test_list_104_takes_the_symbol_font_in_bayer_mode(self):
        # Each fill of list 104 makes a font from the dialog's own: in Bayer
        # mode with height -13, SYMBOL_CHARSET and the whole face field
        # "Symbol" and zero bytes; in Flamsteed mode an unchanged copy.
        with self.recorded("search", "26", "1", dialogdriver.CONTROL_REQUEST_FILE) as person:
            person.controls_after_click(FLAMSTEED_RADIO)
            person.controls_after_click(BAYER_RADIO)
            person.click(CANCEL_BUTTON)
        run = person.run
        self.assertEqual(run.returncode, 0, run.describe())
        fonts = [LogFont(bytes.fromhex(call.words[0]))
                 for call in system_calls(run, "CreateFontIndirectA")]
        self.assertEqual(len(fonts), 3, run.describe())
        bayer, flamsteed, bayer_again = fonts
        symbol = b"Symbol".ljust(32, b"\0")
        self.assertEqual((bayer.height, bayer.charset, bayer.face), (-13, 2, symbol))
        self.assertEqual(flamsteed.face, b"MS Sans Serif".ljust(32, b"\0"))
        self.assertEqual(bayer.data, flamsteed.with_fields(-13, 2, symbol))
        self.assertEqual(bayer_again.data, bayer.data)


if __name__ == "__main__":
    harness.main()
