"""Drives the plug-in's dialogs in a running Tavorlin.exe the way a person does.

The host runs a dialog command (search, options) on a display of the dialog
tests' own (below); this module finds the dialog's X window, works out where each control of the
dialog template lies on the screen, and sends real X input with xdotool:
mouse clicks on radio buttons, buttons, drop-down lists and the close box,
key presses (Down, Return, Escape) and typed text. When the host has ended,
the test checks what it printed.

    with dialogdriver.Session(self, "search") as person:
        person.click(HR_RADIO)
        person.type_into(HR_EDIT, "2491")
        person.press("Return")
    run = person.run   # a harness.HostRun

Where the controls are: the dialog templates in resources/Dialogs.rc give
each control's rectangle in dialog units. The host prints the frame the
system draws around a dialog ("dialog-frame: left top right bottom"); the
dialog's X window minus that frame is its client area, whose size in pixels
against the template's size in dialog units gives the scale.

The dialog tests have a display of their own: an Xvfb and a Wine prefix
that no other test uses (DialogTestCase starts both for a test class and
stops them after it). Pointer, keyboard focus and the foreground window
belong to a display and its wineserver, and the plug-in gives its message
boxes the top window of the whole desktop as owner, so windows of tests
running beside these would take clicks, keys and ownership. Test classes of
this kind take turns (a lock in the build folder). Each host gets a unique
main-window title; its dialogs are the other visible windows of the same
process (_NET_WM_PID). Every run passes --answer-message-boxes, so no
message box is left waiting, and has a deadline after which the host is
killed.
"""

import fcntl
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import uuid
from pathlib import Path

import harness

SESSION_TIMEOUT_SECONDS = 120
POLL_SECONDS = 0.05
_PREFIX_READY_MARK = ".bsc5p-dialog-prefix-ready"
SCREEN = "1280x1024x24"
_WINDOWS_IDS = {"IDOK": 1, "IDCANCEL": 2}
CONTROL_REQUEST_FILE = "dialog-controls.request"  # the search command's QUERY_FILE
HOST_REQUEST_FILE = "host.request"  # the driver's --host-requests PATH


class DriverError(AssertionError):
    """The dialog did not appear or behave as a person would see it."""


# --- the dialog templates ---------------------------------------------------

class Template:
    """One dialog template: caption, size and control rectangles in dialog units."""

    def __init__(self, name, size):
        self.name = name
        self.size = size          # (width, height)
        self.caption = None
        self.controls = {}        # id: (x, y, width, height)


def dialog_control_ids():
    """{name: id} of resources/DialogIds.h, the one header that the resource
    script and the dialog procedures share; names standing for another name
    are resolved."""
    text = (harness.source_dir() / "resources" / "DialogIds.h").read_text(encoding="utf-8")
    ids = dict(_WINDOWS_IDS)
    for name, value in re.findall(r"^#define\s+(IDC_\w+)\s+(\w+)", text, re.MULTILINE):
        ids[name] = int(value) if value.isdigit() else ids[value]
    return ids


CONTROL_IDS = dialog_control_ids()

# The search dialog's controls, by the names the tests use.
BAYER_RADIO = CONTROL_IDS["IDC_BAYER_RADIO"]
FLAMSTEED_RADIO = CONTROL_IDS["IDC_FLAMSTEED_RADIO"]
HR_RADIO = CONTROL_IDS["IDC_HR_RADIO"]
LETTER_OR_NUMBER_LIST = CONTROL_IDS["IDC_LETTER_OR_NUMBER_LIST"]
INDEX_LIST = CONTROL_IDS["IDC_BAYER_INDEX_LIST"]
CONSTELLATION_LIST = CONTROL_IDS["IDC_CONSTELLATION_LIST"]
HR_EDIT = CONTROL_IDS["IDC_HR_EDIT"]
FIND_BUTTON = CONTROL_IDS["IDC_FIND_BUTTON"]
CANCEL_BUTTON = CONTROL_IDS["IDC_CANCEL_SEARCH_BUTTON"]


def dialog_templates():
    """{caption: Template} of the dialogs in resources/Dialogs.rc."""
    text = (harness.source_dir() / "resources" / "Dialogs.rc").read_text(encoding="utf-8")
    templates = []
    for line in text.splitlines():
        line = line.strip()
        match = re.match(r"(\w+)\s+DIALOG\s+\d+,\s*\d+,\s*(\d+),\s*(\d+)$", line)
        if match:
            templates.append(Template(match.group(1), (int(match.group(2)), int(match.group(3)))))
            continue
        match = re.match(r'CAPTION\s+"([^"]*)"$', line)
        if match and templates:
            templates[-1].caption = match.group(1)
            continue
        match = re.match(r'CONTROL\s+"[^"]*",\s*(-?\w+),\s*\w+,\s*[^,]+,'
                         r"\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)$", line)
        if match and templates:
            name = match.group(1)
            control_id = CONTROL_IDS[name] if name in CONTROL_IDS else int(name)
            templates[-1].controls[control_id] = tuple(int(match.group(i)) for i in range(2, 6))
    return {template.caption: template for template in templates}


# --- X tools ----------------------------------------------------------------

def _x(*args, check=True):
    result = subprocess.run(list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=30, env=_x_environment())
    if check and result.returncode != 0:
        raise DriverError(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout.decode("utf-8", "replace")


def _x_environment():
    if _desktop is None:
        raise harness.HarnessError("no dialog display: use dialogdriver.DialogTestCase")
    env = dict(os.environ)
    env["DISPLAY"] = _desktop.display
    env["LC_ALL"] = "C.UTF-8"  # xprop prints UTF-8 names as they are
    return env


def top_level_windows():
    """Ids of the root window's children, in stacking order (bottom first)."""
    output = _x("xwininfo", "-root", "-children")
    return [int(m.group(1), 16) for m in re.finditer(r"^\s+(0x[0-9a-f]+)", output, re.M)]


def window_property(window, name):
    """The value of a window property as xprop prints it, or None."""
    output = _x("xprop", "-id", str(window), "-notype", name, check=False)
    # "NAME = value", or "NAME: window id # 0x..." for a window
    match = re.match(rf"{name}(?:\s*=|:)\s*(.*)$", output.strip(), re.S)
    if not match:
        return None
    value = match.group(1).strip()
    if value.startswith('"') and value.endswith('"'):
        value = value[1:-1]
    return value


def window_owner(window):
    """The X window a window is transient for (its owner), or None."""
    value = window_property(window, "WM_TRANSIENT_FOR")
    match = re.search(r"0x[0-9a-f]+", value or "")
    return int(match.group(0), 16) if match else None


def window_geometry(window):
    """(x, y, width, height, viewable) of a window on the screen."""
    output = _x("xwininfo", "-id", str(window), check=False)

    def number(label):
        match = re.search(rf"{label}:\s+(-?\d+)", output)
        return int(match.group(1)) if match else 0

    return (number("Absolute upper-left X"), number("Absolute upper-left Y"),
            number("Width"), number("Height"), "IsViewable" in output)


def window_name(window):
    return window_property(window, "_NET_WM_NAME") or window_property(window, "WM_NAME") or ""


# --- the dialog tests' own display ----------------------------------------

class Desktop:
    """An Xvfb and a Wine prefix for the dialog tests alone."""

    def __init__(self):
        self.prefix = harness.build_dir() / "wineprefix-dialogs"
        self.display = None
        self._xvfb = None
        self._lock = None

    def start(self):
        self._lock = open(harness.build_dir() / "wine-dialogs.lock", "w")
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            self._start_xvfb()
            self._ensure_prefix()
        except BaseException:
            self.stop()
            raise

    def stop(self):
        if self.display:
            subprocess.run(["wineserver", "-k"], env=self.environment(), timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self._xvfb and self._xvfb.poll() is None:
            self._xvfb.terminate()
            self._xvfb.wait(timeout=30)
        self.display = None
        if self._lock:
            self._lock.close()
            self._lock = None

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        # Xvfb writes its display number when it takes connections.
        number = b""
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                if not select.select([pipe], [], [], 30)[0]:
                    raise harness.HarnessError("Xvfb did not start")
                chunk = pipe.read(16)
                if not chunk:
                    raise harness.HarnessError("Xvfb ended at start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def environment(self, locale=harness.ENGLISH):
        env = harness.wine_environment(locale)
        env["WINEPREFIX"] = str(self.prefix)
        env["DISPLAY"] = self.display
        return env

    def _ensure_prefix(self):
        """Creates the prefix once per build folder.

        Under a bare Xvfb there is no window manager, so windows that Wine
        leaves to one get no frame and no close box. With "Managed" off Wine
        draws frames, captions and the close box itself, as Windows does.
        """
        if (self.prefix / _PREFIX_READY_MARK).exists():
            return
        shutil.rmtree(self.prefix, ignore_errors=True)
        env = self.environment()
        _run_tool(["wineboot", "-i"], env)
        for key, value, kind, data in [
                (r"HKCU\Software\Wine\WineDbg", "ShowCrashDialog", "REG_DWORD", "0"),
                (r"HKCU\Software\Wine\X11 Driver", "Managed", "REG_SZ", "N")]:
            _run_tool(["wine", "reg", "add", key, "/v", value, "/t", kind, "/d", data, "/f"], env)
        _run_tool(["wineserver", "-w"], env)
        (self.prefix / _PREFIX_READY_MARK).write_text("ready\n")


def _run_tool(args, env):
    result = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            timeout=600)
    if result.returncode != 0:
        raise harness.HarnessError(f"{' '.join(args)} failed ({result.returncode}):\n"
                                   + result.stdout.decode("utf-8", "replace"))


_desktop = None


class DialogTestCase(harness.HostTestCase):
    """Tests that drive dialogs; the class has the dialog display while it runs."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global _desktop
        _desktop = Desktop()
        _desktop.start()

    @classmethod
    def tearDownClass(cls):
        global _desktop
        _desktop.stop()
        _desktop = None
        super().tearDownClass()

    def run_on_dialog_display(self, *args, locale=harness.ENGLISH, timeout=60):
        """Runs the host on the dialog display with nobody at it, for a
        command that must not open a dialog at all."""
        command = ["wine", "Tavorlin.exe", *args]
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = subprocess.Popen(command, cwd=self.host.folder,
                                       env=_desktop.environment(locale), stdout=out,
                                       stderr=err, start_new_session=True)
            try:
                process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
                raise harness.HostTimeout(f"timed out: {' '.join(command)}")
            out.seek(0)
            err.seek(0)
            return harness.HostRun(command, process.returncode, out.read(), err.read())


# --- a person at one host ---------------------------------------------------

class Session:
    """One run of a dialog command, with a person at the keyboard.

    `args` are the host's options and command; the session adds a unique
    --title and --answer-message-boxes. Entering waits for the host's first
    dialog; leaving waits for the host to end and leaves the HostRun in
    self.run (a failure inside the block kills the host first).
    """

    def __init__(self, test, *args, locale=harness.ENGLISH, timeout=SESSION_TIMEOUT_SECONDS):
        if _desktop is None:
            raise harness.HarnessError("no dialog display: use dialogdriver.DialogTestCase")
        self.test = test
        self.host = test.host
        self.title = f"Tavorlin-{uuid.uuid4().hex[:12]}"
        self.args = ["--title", self.title, "--answer-message-boxes", *args]
        self.locale = locale
        self.timeout = timeout
        self.deadline = None
        self.templates = dialog_templates()
        self.run = None
        self.main_window = None
        self.pid = None
        self.dialog = None
        self.template = None

    # -- life of the host --

    def __enter__(self):
        self.deadline = time.monotonic() + self.timeout
        self._out = tempfile.TemporaryFile()
        self._err = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["wine", "Tavorlin.exe", *self.args], cwd=self.host.folder,
            env=_desktop.environment(self.locale), stdout=self._out, stderr=self._err,
            start_new_session=True)
        try:
            self._find_host_windows()
        except BaseException:
            self._keep_failure_picture()
            self._kill()
            self._finish()
            raise
        return self

    def __exit__(self, exc_type, exc, traceback):
        try:
            if exc_type is not None:
                self._keep_failure_picture()
                self._kill()
            else:
                self._wait_for_exit()
        finally:
            self._finish()
        return False

    def _keep_failure_picture(self):
        """The whole screen as it was when a test went wrong, to look at."""
        path = screenshot_folder() / "failures" / f"{self.test.id()}-{self.title}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        _x("import", "-window", "root", str(path), check=False)

    def _kill(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def _wait_for_exit(self):
        remaining = max(1.0, self.deadline - time.monotonic())
        try:
            self.process.wait(timeout=remaining)
        except subprocess.TimeoutExpired:
            self._kill()
            raise harness.HostTimeout(f"the host did not end: {' '.join(self.args)}\n"
                                      + self.output().decode("utf-8", "replace"))

    def _finish(self):
        self._out.seek(0)
        self._err.seek(0)
        self.run = harness.HostRun(["wine", "Tavorlin.exe", *self.args],
                                   self.process.returncode, self._out.read(), self._err.read())
        self._out.close()
        self._err.close()

    def output(self):
        """What the host has printed so far. Read without moving the file's
        offset, which the host shares: a seek here between two of its writes
        would put its next line over the one before."""
        descriptor = self._out.fileno()
        return os.pread(descriptor, os.fstat(descriptor).st_size, 0)

    def _wait(self, what, condition):
        while True:
            value = condition()
            if value:
                return value
            if self.process.poll() is not None:
                raise DriverError(f"the host ended while waiting for {what}\n"
                                  + self.output().decode("utf-8", "replace"))
            if time.monotonic() > self.deadline:
                raise DriverError(f"timed out waiting for {what}\n"
                                  + self.output().decode("utf-8", "replace"))
            time.sleep(POLL_SECONDS)

    # -- finding windows --

    def _find_host_windows(self):
        def main_window():
            for window in top_level_windows():
                if window_name(window) == self.title:
                    return window
            return None

        self.main_window = self._wait("the main window", main_window)
        self.pid = self._wait("the main window's process id",
                              lambda: window_property(self.main_window, "_NET_WM_PID"))
        self.frame = self._wait("the dialog frame", self._dialog_frame)
        self.wait_for_dialog()

    def _dialog_frame(self):
        match = re.search(rb"^dialog-frame: (\d+) (\d+) (\d+) (\d+)\r?$", self.output(), re.M)
        return tuple(int(value) for value in match.groups()) if match else None

    def visible_windows(self):
        """The host's visible top-level windows other than its main window."""
        found = []
        for window in top_level_windows():
            if window == self.main_window:
                continue
            if window_property(window, "_NET_WM_PID") != self.pid:
                continue
            if window_geometry(window)[4]:
                found.append(window)
        return found

    def wait_for_dialog(self):
        """Waits until the host shows one of the plug-in's dialogs and takes it
        as the current one; the caption tells which template it is."""
        def one_dialog():
            windows = [w for w in self.visible_windows() if window_name(w) in self.templates]
            return windows[0] if len(windows) == 1 else None

        self.dialog = self._wait("the dialog", one_dialog)
        self.template = self.templates[window_name(self.dialog)]
        return self.dialog

    def wait_for_next_dialog(self):
        """Waits until the current dialog has closed and the host has opened
        another one, and takes that one as the current one."""
        self._wait_gone(self.dialog)
        return self.wait_for_dialog()

    def dialog_name(self):
        """The current dialog's caption."""
        return window_name(self.dialog)

    def controls(self, request_file=CONTROL_REQUEST_FILE, encoding="cp1252"):
        """What the host's probe thread reports of the current dialog (run
        the host with the request file as the search command's QUERY_FILE):
        {"checked": {ids}, "enabled": {ids}, "selected": {list id: entry},
        "counts": {list id: entries}, "focus": control id or None,
        "first_tab_stop": control id or None,
        "hr_text": bytes, "fonts": count}. The request holds the dialog's
        caption; the host deletes it once its answer is printed."""
        request = Path(self.host.folder) / request_file
        answered = self.output().count(b"controls-dialog: ")
        partial = request.with_name(request.name + ".part")
        partial.write_bytes(self.dialog_name().encode(encoding))
        partial.replace(request)  # whole, or not there at all
        self._wait("the host's answer", lambda: not request.exists())
        lines = self.output().splitlines()
        starts = [i for i, line in enumerate(lines) if line.startswith(b"controls-dialog: ")]
        if len(starts) != answered + 1:
            raise DriverError("the host answered no control request\n"
                              + self.output().decode("utf-8", "replace"))
        answer = {}
        for line in lines[starts[-1]:]:
            label, _, value = line.rstrip(b"\r").partition(b": ")
            answer.setdefault(label.decode("ascii", "replace"), value)
        if answer.get("controls-dialog") != b"found":
            raise DriverError("the host did not find the dialog by its caption")

        def ids(value):
            return {int(word) for word in value.split()}

        def per_list(value):
            return {int(list_id): int(number) for list_id, number in
                    (pair.split(b"=") for pair in value.split())}
        def control(value):
            return None if value == b"none" else int(value)
        return {
            "checked": ids(answer["controls-checked"]),
            "enabled": ids(answer["controls-enabled"]),
            "selected": per_list(answer["controls-selected"]),
            "counts": per_list(answer["controls-counts"]),
            "focus": control(answer["controls-focus"]),
            "first_tab_stop": control(answer["controls-first-tab-stop"]),
            "hr_text": bytes.fromhex(answer["controls-hr-text"].decode("ascii")),
            "fonts": int(answer["controls-fonts"]),
        }

    def controls_until(self, condition, seconds=5):
        """controls() once `condition` holds of it, or the last report after
        `seconds`: for an input whose handling leaves no mark of its own."""
        give_up = time.monotonic() + seconds
        while True:
            state = self.controls()
            if condition(state) or time.monotonic() > give_up:
                return state
            time.sleep(POLL_SECONDS)

    def host_request(self, request, request_file=HOST_REQUEST_FILE):
        """Has the host's main thread do `request` between two messages of the
        open dialog (run the host with --host-requests and the file's name):
        "quit" posts WM_QUIT, "end-dialog N" ends the dialog with N, "title
        TEXT" retitles the main window. Returns once the host has taken the
        request."""
        path = Path(self.host.folder) / request_file
        partial = path.with_name(path.name + ".part")
        partial.write_text(request)
        partial.replace(path)
        self._wait(f"the host to take the request {request!r}", lambda: not path.exists())

    def controls_after_click(self, radio_id):
        """Clicks a radio button and returns the controls() report once the
        dialog has handled the click (the button reads checked)."""
        self.click(radio_id)

        def handled():
            state = self.controls()
            return state if state["checked"] == {radio_id} else None
        return self._wait(f"radio button {radio_id} to be checked", handled)

    def wait_until_closed(self):
        """Waits until the current dialog has gone from the screen."""
        self._wait_gone(self.dialog)

    def _wait_gone(self, window):
        def gone():
            return self.process.poll() is not None or window not in self.visible_windows()
        while not gone():
            if time.monotonic() > self.deadline:
                raise DriverError("timed out waiting for a window to close")
            time.sleep(POLL_SECONDS)

    def wait_for_message_box(self, count=1):
        """Waits until the host has answered `count` message boxes in all and
        they have closed, so the dialog under them takes input again."""
        self._wait("a message box", lambda: self.output().count(b"message-box: ") >= count)

        def only_dialog_left():
            return [w for w in self.visible_windows() if w != self.dialog] == []
        self._wait("the message box to close", only_dialog_left)

    # -- where things are --

    def _client_origin(self):
        x, y, _, _, _ = window_geometry(self.dialog)
        return x + self.frame[0], y + self.frame[1]

    def _scale(self):
        _, _, width, height, _ = window_geometry(self.dialog)
        units_w, units_h = self.template.size
        left, top, right, bottom = self.frame
        return (width - left - right) / units_w, (height - top - bottom) / units_h

    def control_point(self, control_id, units_from_top=None):
        """Screen point in the middle of a control (for a drop-down list, of
        its closed part, which the template's height does not describe)."""
        x, y, w, h = self.template.controls[control_id]
        origin_x, origin_y = self._client_origin()
        scale_x, scale_y = self._scale()
        from_top = h / 2 if units_from_top is None else units_from_top
        return round(origin_x + (x + w / 2) * scale_x), round(origin_y + (y + from_top) * scale_y)

    def control_rect_in_window(self, control_id):
        """(x, y, width, height) of a control in pixels from the top left of
        the dialog's window, as in a screenshot of it."""
        x, y, w, h = self.template.controls[control_id]
        scale_x, scale_y = self._scale()
        return (round(self.frame[0] + x * scale_x), round(self.frame[1] + y * scale_y),
                round(w * scale_x), round(h * scale_y))

    def close_box_point(self):
        x, y, width, _, _ = window_geometry(self.dialog)
        left, top, right, bottom = self.frame
        caption_height = top - bottom  # the caption sits inside the top frame
        return x + width - right - caption_height // 2 - 1, y + bottom + caption_height // 2

    # -- what a person does --

    def _click_at(self, point):
        _x("xdotool", "mousemove", str(point[0]), str(point[1]))
        _x("xdotool", "click", "1")

    def click(self, control_id):
        """A click in the middle of a control: a button, radio button, check box."""
        self._click_at(self.control_point(control_id))

    def click_close_box(self):
        self._click_at(self.close_box_point())

    def press(self, *keys):
        """Key presses by X key name: "Return", "Escape", "Down", "space"."""
        for key in keys:
            _x("xdotool", "key", "--delay", "30", key)

    def type_into(self, control_id, text):
        """Clicks into an edit field and types `text` (after clearing it)."""
        self.click(control_id)
        _x("xdotool", "key", "ctrl+a", "BackSpace")
        if text:
            _x("xdotool", "type", "--delay", "40", text)

    def choose(self, list_id, position):
        """Opens a drop-down list with a click, moves to entry `position`
        (from 0) with the arrow keys and takes it with Return."""
        self._click_at(self.control_point(list_id, units_from_top=6))
        self._wait("the list to drop down",
                   lambda: [w for w in self.visible_windows() if w != self.dialog])
        _x("xdotool", "key", "--delay", "15", "Home", *(["Down"] * position))
        self.press("Return")
        self._wait("the list to close up",
                   lambda: [w for w in self.visible_windows() if w != self.dialog] == [])

    def drop_down(self, list_id):
        """Opens a drop-down list and leaves it open (for a screenshot)."""
        self._click_at(self.control_point(list_id, units_from_top=6))
        return self._wait("the list to drop down",
                          lambda: [w for w in self.visible_windows() if w != self.dialog])

    def close_list(self):
        """Closes an open drop-down list with Escape, leaving its choice."""
        self.press("Escape")
        self._wait("the list to close up",
                   lambda: [w for w in self.visible_windows() if w != self.dialog] == [])

    def screenshot(self, path, with_lists=False):
        """Saves the current dialog as a PNG; with_lists: the screen area of
        the dialog and an open list below it."""
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        # Let the last input be painted.
        time.sleep(0.3)
        if with_lists:
            x, y, width, height, _ = window_geometry(self.dialog)
            bottom = y + height
            for window in self.visible_windows():
                wx, wy, ww, wh, _ = window_geometry(window)
                bottom = max(bottom, wy + wh)
            _x("import", "-window", "root", "-crop", f"{width}x{bottom - y}+{x}+{y}",
               "+repage", str(path))
        else:
            _x("import", "-window", str(self.dialog), str(path))
        return path


class SystemCall:
    """One "system-call:" line of a host run with --record-system-calls:
    the function's name, its key=value words and the text after " | ", if
    any (a message box's caption and text)."""

    def __init__(self, line):
        head, _, self.tail = line.partition(" | ")
        words = head.split()
        self.name = words[0]
        self.fields = dict(word.split("=", 1) for word in words[1:] if "=" in word)
        self.words = [word for word in words[1:] if "=" not in word]

    def __getitem__(self, key):
        return self.fields[key]

    def __repr__(self):
        return f"SystemCall({self.name}, {self.fields}, {self.words}, {self.tail!r})"


def system_calls(run, name=None, encoding="cp1252"):
    """The recorded system calls of a run, in order; only `name`'s if given."""
    calls = [SystemCall(value.decode(encoding)) for value in run.fields("system-call")]
    return [call for call in calls if name is None or call.name == name]


def dark_share(picture, rect):
    """The share of dark pixels (below half brightness) in a rectangle of a
    picture: ink, such as a check mark or a letter."""
    x, y, width, height = rect
    output = _x("convert", str(picture), "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                "-colorspace", "Gray", "-threshold", "50%", "-format", "%[fx:1-mean]", "info:")
    return float(output)


def screenshot_folder():
    """Where the dialog screenshots of a test run go (made when missing: a
    test run on its own may be the first to take one)."""
    folder = harness.build_dir() / "wine-screenshots"
    folder.mkdir(parents=True, exist_ok=True)
    return folder


# --- what a person expects to see ------------------------------------------

GREEK_LETTER_KEYS = "abgdezhqiklmnxoprstujcyw"  # list 104 in Bayer mode, alpha first
BAYER_INDEX_ENTRIES = ["-"] + [str(n) for n in range(1, 10)]  # list 105


def host_constellations(test, russian=False):
    """[(record number, code, name)] of the host's "CNAME" catalogue, names
    decoded from the host's code page."""
    args = ["--version-text", "5.10R"] if russian else []
    run = test.run_ok(*args, "catalog", "CNAME",
                      locale=harness.RUSSIAN if russian else harness.ENGLISH)
    encoding = "cp1251" if russian else "cp1252"
    records = []
    for number in range(1, int(run.field("count")) + 1):
        record = run.hex_field(f"record {number}")
        name = record[20:40].split(b"\0")[0].decode(encoding)
        code = record[40:45].split(b"\0")[0].decode("ascii")
        records.append((number, code, name))
    return records


def constellation_list(records):
    """The entries of list 106 from top to bottom: every name but that of the
    second part of Serpens, in the list's sorted order (case-insensitive, and
    like the system's word sort, blind to hyphens and apostrophes)."""
    names = [name for _, code, name in records if code != "Ser2"]
    return sorted(names, key=lambda name: name.replace("-", "").replace("'", "").casefold())


def catalogue_position(hr_number):
    """(ra, dec) in degrees, J2000, of a star in the public catalogue file."""
    path = harness.shared_data() / "bsc5" / "catalog"
    with open(path, encoding="latin-1") as catalogue:
        for line in catalogue:
            if line[0:4].strip() == str(hr_number):
                ra = (int(line[75:77]) + int(line[77:79]) / 60 + float(line[79:83]) / 3600) * 15
                dec = int(line[84:86]) + int(line[86:88]) / 60 + int(line[88:90]) / 3600
                return ra, -dec if line[83] == "-" else dec
    raise KeyError(hr_number)


def star_index_of(hr_number):
    """The index (from 1) of the star with this HR number in STARSA.DAT."""
    data = (harness.data_dir() / "STARSA.DAT").read_bytes()
    for index in range(len(data) // 34):
        if int.from_bytes(data[index * 34 + 10:index * 34 + 12], "little") == hr_number:
            return index + 1
    raise KeyError(hr_number)
