"""Drives the sky window (Tavorlin.exe view) the way a person does.

The host runs on the dialog tests' own display (dialogdriver.Desktop); the
person moves and clicks the mouse, turns the wheel and presses keys with
xdotool, answers the dialogs as they appear, and looks at the screen with
ImageMagick's import. The host tells what it did in "label: value" lines:
each calculation pass ("pass: N field F limit L label M centre RA DEC size
WxH stars S runs R"), the chart's place on the screen ("chart-area: X Y W
H"), the star selected and its description, the star found, and so on.

    with skywindow.SkyWindow(self, "--region", "orion") as person:
        person.click_sky(*person.pixel_of(2061))
        person.wait_for_line(b"selected: ")
    run = person.run
"""

import math
import os
import re
import time

import dialogdriver
import harness

STAR_NAMES = "IAU-CSN.txt"
BOUNDARIES = "constbnd.dat"
# The main window's title as a person sees it: the host's own, which the
# tests replace with a unique one to find the window, and put back for the
# pictures a person is shown.
HOST_TITLE = "Tavorlin"


class Pass:
    """One calculation pass as the host reported it."""

    PATTERN = re.compile(rb"(\d+) field ([\d.]+) limit (-?[\d.]+) label (-?[\d.]+) centre "
                         rb"([\d.]+) (-?[\d.]+) size (\d+)x(\d+) stars (\d+) runs (\d+)$")

    def __init__(self, line):
        match = self.PATTERN.match(line)
        if not match:
            raise AssertionError(f"not a pass line: {line!r}")
        values = match.groups()
        self.number = int(values[0])
        self.field, self.limit, self.label = (float(value) for value in values[1:4])
        self.centre = (float(values[4]), float(values[5]))
        self.size = (int(values[6]), int(values[7]))
        self.stars = int(values[8])
        self.runs = int(values[9])


def project(centre, field, size, ra, dec):
    """Chart pixel (x, y) of a sky position: the stereographic projection
    with north up and east left, worked out here from first principles."""
    ra0, dec0 = math.radians(centre[0]), math.radians(centre[1])
    ra, dec = math.radians(ra), math.radians(dec)
    cos_c = math.sin(dec0) * math.sin(dec) + math.cos(dec0) * math.cos(dec) * math.cos(ra - ra0)
    k = 2 / (1 + cos_c)
    east = k * math.cos(dec) * math.sin(ra - ra0)
    north = k * (math.cos(dec0) * math.sin(dec)
                 - math.sin(dec0) * math.cos(dec) * math.cos(ra - ra0))
    scale = (size[0] / 2) / (2 * math.tan(math.radians(field) / 4))
    return size[0] / 2 - east * scale, size[1] / 2 - north * scale


class SkyWindow(dialogdriver.Session):
    """One run of `Tavorlin.exe view` with a person at it. Entering waits
    until the first view is drawn; leaving closes the window with Alt+F4
    (unless the block did) and waits for the host to end."""

    def __init__(self, test, *args, locale=harness.ENGLISH,
                 timeout=dialogdriver.SESSION_TIMEOUT_SECONDS, close=True, data_files=True):
        super().__init__(test, locale=locale, timeout=timeout)
        if data_files:
            test.host.copy_data_files()
        self.expect_ready = data_files
        # The folder ./run view fills: the star names and the boundaries too.
        test.host.copy_in(harness.shared_data() / "star-names" / STAR_NAMES)
        test.host.copy_in(harness.shared_data() / "constellations" / BOUNDARIES)
        self.args = ["view", "--title", self.title, "--host-requests",
                     dialogdriver.HOST_REQUEST_FILE, "--star-names", STAR_NAMES, *args]
        self.close_on_exit = close

    def __enter__(self):
        # The pointer stays where the last test left it: out of the way first,
        # so no star is hovered before the person points at one.
        dialogdriver._x("xdotool", "mousemove", "1275", "1019")
        return super().__enter__()

    def __exit__(self, exc_type, exc, traceback):
        if (exc_type is None and self.close_on_exit and self.expect_ready
                and self.process.poll() is None):
            self.close_window()
        return super().__exit__(exc_type, exc, traceback)

    def _wait(self, what, condition):
        # What the host said on stderr tells why it ended, when it did.
        try:
            return super()._wait(what, condition)
        except dialogdriver.DriverError as error:
            descriptor = self._err.fileno()  # read without moving the shared offset
            said = os.pread(descriptor, os.fstat(descriptor).st_size, 0).decode("utf-8", "replace")
            raise dialogdriver.DriverError(f"{error}\nstderr:\n{said}") from None

    def _find_host_windows(self):
        def main_window():
            for window in dialogdriver.top_level_windows():
                if dialogdriver.window_name(window) == self.title:
                    return window
            return None

        self.main_window = self._wait("the main window", main_window)
        self.pid = self._wait("the main window's process id",
                              lambda: dialogdriver.window_property(self.main_window, "_NET_WM_PID"))
        self.frame = self._wait("the dialog frame", self._dialog_frame)
        if self.expect_ready:
            self.wait_for_line(b"view: ready")

    # -- what the host said --

    def lines(self, label):
        prefix = label.encode("ascii") + b": "
        return [line.rstrip(b"\r")[len(prefix):] for line in self.output().split(b"\n")
                if line.startswith(prefix)]

    def wait_for_line(self, start, count=1):
        """Waits until `count` lines start with `start`; returns the last."""
        def found():
            lines = [line.rstrip(b"\r") for line in self.output().split(b"\n")
                     if line.startswith(start)]
            return lines[count - 1] if len(lines) >= count else None
        return self._wait(f"{count} line(s) {start!r}", found)

    def passes(self):
        return [Pass(line) for line in self.lines("pass")]

    def wait_for_pass(self, count):
        self.wait_for_line(b"pass: ", count)
        return self.passes()[count - 1]

    def chart_area(self):
        """(x, y, width, height) of the chart on the screen."""
        return tuple(int(value) for value in self.lines("chart-area")[-1].split())

    # -- where things are --

    def pixel_of(self, hr_number):
        """Screen point of a star, from the public catalogue's J2000 place
        and the last pass's view."""
        ra, dec = dialogdriver.catalogue_position(hr_number)
        last = self.passes()[-1]
        x, y = project(last.centre, last.field, last.size, ra, dec)
        area = self.chart_area()
        return round(area[0] + x), round(area[1] + y)

    def chart_point(self, x, y):
        area = self.chart_area()
        return area[0] + x, area[1] + y

    # -- what a person does --

    def click_sky(self, x, y, double=False):
        dialogdriver._x("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.1)
        if double:
            dialogdriver._x("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        else:
            dialogdriver._x("xdotool", "click", "1")

    def move_to(self, x, y):
        dialogdriver._x("xdotool", "mousemove", str(x), str(y))

    def wheel(self, x, y, notches=1):
        """Turns the wheel away from the user (zoom in); negative: towards."""
        self.move_to(x, y)
        time.sleep(0.1)
        button = "4" if notches > 0 else "5"
        dialogdriver._x("xdotool", "click", "--repeat", str(abs(notches)), "--delay", "60",
                        button)

    def drag(self, start, end, steps=8):
        self.move_to(*start)
        time.sleep(0.1)
        dialogdriver._x("xdotool", "mousedown", "1")
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            dialogdriver._x("xdotool", "mousemove", str(x), str(y))
            time.sleep(0.05)
        dialogdriver._x("xdotool", "mouseup", "1")

    def keys(self, *names):
        """Key presses to the focused window ("ctrl+f", "Return", "alt+F4")."""
        for name in names:
            dialogdriver._x("xdotool", "key", "--delay", "40", name)

    def close_window(self):
        self.keys("alt+F4")
        self._wait_for_exit()

    # -- windows other than the main one --

    def wait_for_window(self, caption_start):
        """A visible window of the host whose caption starts with this text."""
        def found():
            for window in self.visible_windows():
                if dialogdriver.window_name(window).startswith(caption_start):
                    return window
            return None
        return self._wait(f"a window {caption_start!r}", found)

    def wait_closed(self, window):
        self._wait_gone(window)

    def owner_of(self, window):
        return dialogdriver.window_owner(window)

    # -- what a person sees --

    def screenshot_chart(self, path):
        """The chart's part of the screen as a PNG (after the last input is drawn)."""
        time.sleep(0.4)
        x, y, width, height = self.chart_area()
        dialogdriver._x("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                        "+repage", str(path))
        return path

    def screenshot_of(self, window, path):
        time.sleep(0.4)
        dialogdriver._x("import", "-window", str(window), str(path))
        return path

    def screenshot_window(self, path):
        time.sleep(0.4)
        dialogdriver._x("import", "-window", str(self.main_window), str(path))
        return path

    def take_host_title(self):
        """Gives the window back the host's own title, as a person sees it,
        for the README's pictures: the window is known by its X id from here
        on. Done before the person acts: a new title repaints the window."""
        self.host_request("title " + HOST_TITLE)
        self._wait("the host's own title",
                   lambda: dialogdriver.window_name(self.main_window) == HOST_TITLE)


def pixels(path):
    """(width, height, bytes) of a picture as 8-bit RGB, read by ImageMagick."""
    size = dialogdriver._x("identify", "-format", "%w %h", str(path)).split()
    data = _convert_to_rgb(path)
    return int(size[0]), int(size[1]), data


def _convert_to_rgb(path):
    import subprocess
    result = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"],
                            stdout=subprocess.PIPE, check=True, timeout=60)
    return result.stdout


def coloured_star_pixels(path):
    """Pixels bright and strongly coloured, as the plug-in's star colours are
    (the sky, grid and caption are dark or grey-blue; white stars and
    labels are grey)."""
    _, _, data = pixels(path)
    count = 0
    for i in range(0, len(data), 3):
        r, g, b = data[i], data[i + 1], data[i + 2]
        if max(r, g, b) >= 160 and max(r, g, b) - min(r, g, b) >= 90:
            count += 1
    return count


def white_pixels(path):
    """Pixels near pure white: uncoloured star symbols (and label cores)."""
    _, _, data = pixels(path)
    return sum(1 for i in range(0, len(data), 3) if min(data[i], data[i + 1], data[i + 2]) >= 235)


def colour_near(path, point, radius, wanted, tolerance=40):
    """Whether a pixel of about the colour `wanted` lies within `radius`
    pixels of `point` (x, y) in a picture."""
    width, height, data = pixels(path)
    for y in range(max(0, point[1] - radius), min(height, point[1] + radius + 1)):
        for x in range(max(0, point[0] - radius), min(width, point[0] + radius + 1)):
            i = (y * width + x) * 3
            if all(abs(data[i + c] - wanted[c]) <= tolerance for c in range(3)):
                return True
    return False
