"""The sky window (Tavorlin.exe view) driven as a person drives it: real X
mouse and key input on the dialog display, the plug-in's and the host's
dialogs answered as they appear, and what the screen shows looked at."""

import math

import dialogdriver
import harness
import skywindow

BETELGEUSE_HR = 2061
RIGEL_HR = 1713
DATE = ["--date", "2026-12-22"]
SELECTION_COLOUR = (255, 190, 40)  # the ring around the selected star
HOVER_BOX_COLOUR = (32, 38, 72)    # the box with the pointed star's name
BOUNDARY_COLOUR = (120, 96, 60)    # the dotted constellation boundaries


def orion_entry(test):
    """The position of "Orion" in the search dialog's constellation list."""
    return dialogdriver.constellation_list(dialogdriver.host_constellations(test)).index("Orion")


def panel_lines(run):
    """The description panel's drawn pieces as (runs drawn in, text)."""
    lines = []
    for value in run.fields("panel-line"):
        runs, text = value.decode("utf-8").split(" ", 1)
        lines.append((int(runs), text))
    return lines


def unwrapped(pieces):
    """The panel's pieces joined back into the description's lines: a piece
    the panel indented (four spaces) went on after the "; " it was cut at."""
    lines = []
    for text in pieces:
        if text.startswith("    ") and lines:
            lines[-1] += "  " + text[4:]
        else:
            lines.append(text)
    return lines


def key_list(run):
    """The key list as the host laid it out: (keys cell width, keys text
    width, action cell width, action text width, keys, action) per line."""
    rows = []
    for value in run.fields("key-help"):
        *widths, text = value.decode("utf-8").split(" ", 4)
        keys, action = text.split(" | ")
        rows.append((*map(int, widths), keys, action))
    return rows


def find_by_bayer(person, entry, letter=0, index=0):
    """Ctrl+F, then letter, index and constellation chosen, and Find."""
    person.keys("ctrl+f")
    person.wait_for_dialog()
    if letter:
        person.choose(104, letter)
    if index:
        person.choose(105, index)
    person.choose(106, entry)
    person.press("Return")
    person.wait_until_closed()


class SkyWindowTest(dialogdriver.DialogTestCase):

    def test_click_describes_the_star_under_the_pointer(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            person.take_host_title()
            point = person.pixel_of(BETELGEUSE_HR)
            person.move_to(*point)
            hover = person.wait_for_line(b"hover: ")
            pointed = person.screenshot_chart(self.host.path("pointed.png"))
            person.click_sky(*point)
            selected = person.wait_for_line(b"selected: ")
            person.screenshot_chart(self.host.path("clicked.png"))
            chart = skywindow.pixels(self.host.path("clicked.png"))[2]
            person.screenshot_window(dialogdriver.screenshot_folder() / "view-en.png")
            title = dialogdriver.window_name(person.main_window)
            area = person.chart_area()
        self.assertEqual(hover, b"hover: 10 hr 2061")
        self.assertEqual(selected, b"selected: 10 hr 2061")
        description = [line.decode("utf-8") for line in person.run.fields("description")]
        self.assertEqual(description[1], "Betelgeuse")
        self.assertTrue(description[2].startswith("α  Orion"), description)
        self.assertIn("5h55m10.3s", description[4])
        self.assertEqual(title, skywindow.HOST_TITLE)
        # The chart whole, as the PNG charts have it: the boundaries beside the host too.
        self.assertTrue(person.run.fields("boundaries")[-1].endswith(b"constbnd.dat"))
        boundary = sum(1 for i in range(0, len(chart), 3)
                       if tuple(chart[i:i + 3]) == BOUNDARY_COLOUR)
        self.assertGreater(boundary, 300)
        # The panel shows the description's text as it is, cut only where a
        # line is too wide; the spectrum and its separator in one run, as
        # the text reads ("M1-2Ia-Iab;", no gap before the semicolon).
        drawn = panel_lines(person.run)
        self.assertEqual(unwrapped([text for _, text in drawn]), description)
        self.assertIn((1, "Spectrum:  M1-2Ia-Iab;"), drawn)
        # The name box below and right of the pointer, the ring round the star.
        local = (point[0] - area[0], point[1] - area[1])
        self.assertTrue(skywindow.colour_near(pointed, (local[0] + 30, local[1] + 24), 6,
                                              HOVER_BOX_COLOUR, tolerance=4))
        self.assertTrue(skywindow.colour_near(self.host.path("clicked.png"), local, 16,
                                              SELECTION_COLOUR))
        self.assertIn(b"free-catalog: called", person.run.stdout)

    def test_a_click_on_empty_sky_selects_nothing(self):
        with skywindow.SkyWindow(self, *DATE, "--centre", "83.5", "0", "--field", "3") as person:
            # A tiny field near the belt: the corners hold no star.
            person.click_sky(*person.chart_point(3, 3))
            selected = person.wait_for_line(b"selected: ")
        self.assertEqual(selected, b"selected: none")

    def test_find_centres_on_the_star_and_selects_it(self):
        entry = orion_entry(self)
        with skywindow.SkyWindow(self, *DATE, "--region", "ursa-major") as person:
            find_by_bayer(person, entry)
            found = person.wait_for_line(b"find: ")
            selected = person.wait_for_line(b"selected: ")
            centred = person.passes()[-1]
            person.screenshot_chart(self.host.path("found.png"))
        self.assertTrue(found.startswith(b"find: 10 hr 2061 "), found)
        self.assertEqual(selected, b"selected: 10 hr 2061")
        ra, dec = dialogdriver.catalogue_position(BETELGEUSE_HR)
        self.assertAlmostEqual(centred.centre[0], ra, delta=0.002)
        self.assertAlmostEqual(centred.centre[1], dec, delta=0.002)
        # The selected star sits in the middle of the chart.
        middle = (centred.size[0] // 2, centred.size[1] // 2)
        self.assertTrue(skywindow.colour_near(self.host.path("found.png"), middle, 16,
                                              SELECTION_COLOUR))

    def test_an_absent_star_is_reported_in_a_box_owned_by_the_window(self):
        entry = orion_entry(self)
        with skywindow.SkyWindow(self, *DATE) as person:
            # Alpha with the index 9 in Orion: no such star.
            find_by_bayer(person, entry, index=9)
            box = person.wait_for_window("Error")
            owner = person.owner_of(box)
            person.press("Return")
            person.wait_closed(box)
            found = person.wait_for_line(b"find: ")
        self.assertEqual(owner, person.main_window)
        self.assertEqual(found, b"find: none")

    def test_the_plugins_load_failure_box_is_owned_by_the_window(self):
        # The test driver leaves the data files to the plug-in: InitCatalog
        # reports the missing file in a box, after the window has opened.
        with skywindow.SkyWindow(self, *DATE, data_files=False) as person:
            box = person.wait_for_window("Error")
            owner = person.owner_of(box)
            person.press("Return")
        self.assertEqual(owner, person.main_window)
        self.assertNotEqual(person.run.returncode, 0)
        self.assertIn(b"InitCatalog", person.run.stderr)
        self.assertNotIn(b"pass: ", person.run.stdout)

    def test_options_off_turns_coloured_pixels_white(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            on = person.screenshot_chart(self.host.path("colours-on.png"))
            before, white_before = skywindow.coloured_star_pixels(on), skywindow.white_pixels(on)
            person.keys("ctrl+o")
            person.wait_for_dialog()
            owner = person.owner_of(person.dialog)
            person.click(101)  # Enable star colors: off
            person.press("Return")
            person.wait_until_closed()
            person.wait_for_line(b"redraw: ")
            off = person.screenshot_chart(self.host.path("colours-off.png"))
            after, white_after = skywindow.coloured_star_pixels(off), skywindow.white_pixels(off)
            passes = len(person.passes())
        self.assertEqual(owner, person.main_window)
        self.assertGreater(before, 200)
        self.assertEqual(after, 0)
        # The coloured stars are still there, in white.
        self.assertGreater(white_after, white_before + before // 2)
        self.assertEqual(passes, 1, "new colours need no new pass")
        # Exit freed the catalogue, which saved the option.
        ini = self.host.path("Tavorlin.ini").read_text(encoding="latin-1")
        self.assertIn("StarColorsEnable=0", ini.replace(" ", ""))

    def test_wheel_zooms_with_a_new_pass_and_deeper_magnitudes(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            first = person.passes()[-1]
            area = person.chart_area()
            anchor = (area[0] + area[2] // 4, area[1] + area[3] // 4)
            person.wheel(*anchor, notches=1)
            zoomed = person.wait_for_pass(first.number + 1)
            person.wheel(*anchor, notches=-2)
            out = person.wait_for_pass(first.number + 2)
            out = person.wait_for_pass(first.number + 3)
        self.assertAlmostEqual(zoomed.field, first.field / 1.25, places=3)
        self.assertAlmostEqual(zoomed.limit, first.limit + 0.75 * math.log2(1.25), delta=0.006)
        self.assertAlmostEqual(zoomed.label, first.label + 0.75 * math.log2(1.25), delta=0.006)
        self.assertAlmostEqual(out.field, first.field * 1.25, places=3)
        self.assertLess(out.stars, first.stars * 2)
        # The sky under the pointer stayed under it.
        local = (anchor[0] - area[0], anchor[1] - area[1])
        sky = unproject(first, local)
        self.assertLess(math.dist(skywindow.project(zoomed.centre, zoomed.field, zoomed.size,
                                                    *sky), local), 2.0)

    def test_drag_pans_the_sky_with_the_pointer(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            first = person.passes()[-1]
            area = person.chart_area()
            start = (area[0] + 300, area[1] + 300)
            person.drag(start, (start[0] + 160, start[1] - 80))
            person.wait_for_line(b"pass: ", first.number + 1)
            import time
            time.sleep(0.5)
            last = person.passes()[-1]
        # What was under the pointer where the drag began is under it where it ended.
        sky = unproject(first, (300, 300))
        end = skywindow.project(last.centre, last.field, last.size, *sky)
        self.assertLess(math.dist(end, (460, 220)), 3.0)
        self.assertEqual(last.field, first.field)


def unproject(chart_pass, point):
    """The sky position at a chart pixel of a pass, found by searching the
    forward projection (Newton steps on its own formula)."""
    ra, dec = chart_pass.centre
    view = (chart_pass.centre, chart_pass.field, chart_pass.size)
    for _ in range(50):
        x, y = skywindow.project(*view, ra, dec)
        dx, dy = point[0] - x, point[1] - y
        if math.hypot(dx, dy) < 1e-6:
            break
        h = 1e-4
        x1, y1 = skywindow.project(*view, ra + h, dec)
        x2, y2 = skywindow.project(*view, ra, dec + h)
        a, b, c, d = (x1 - x) / h, (x2 - x) / h, (y1 - y) / h, (y2 - y) / h
        det = a * d - b * c
        ra += (d * dx - b * dy) / det
        dec += (-c * dx + a * dy) / det
    return ra, dec


class SkyWindowDialogsTest(dialogdriver.DialogTestCase):

    def select_betelgeuse(self, person):
        person.click_sky(*person.pixel_of(BETELGEUSE_HR))
        self.assertEqual(person.wait_for_line(b"selected: "), b"selected: 10 hr 2061")

    def test_rising_and_setting_of_the_selected_star(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            self.select_betelgeuse(person)
            person.keys("ctrl+r")
            dialog = person.wait_for_window("Rising/Setting")
            owner = person.owner_of(dialog)
            person.screenshot_of(dialog, self.host.path("rise-set.png"))
            person.press("Return")
            person.wait_closed(dialog)
        run = person.run
        self.assertEqual(owner, person.main_window)
        self.assertEqual(run.field("rise-set-star"), b"10 hr 2061")
        self.assertEqual(run.field("date"), b"2026-12-22")
        # Greenwich, 2026-12-22, from the IAU SOFA/ERFA routines: rise 17:10:14,
        # transit 23:50:29, set 06:34:40 (UT), given to the second.
        for label, erfa_hours in (("rise", 17 + 10 / 60 + 14 / 3600),
                                  ("transit", 23 + 50 / 60 + 29 / 3600),
                                  ("set", 6 + 34 / 60 + 40 / 3600)):
            hours = float(run.field(label + "-hours"))
            self.assertLess(abs(hours - erfa_hours) * 3600, 6.0, label)
        # The dialog: the setting of the date comes before its rising, and
        # says whose: the rising of the day before.
        rows = [row.decode("utf-8") for row in run.fields("rise-set-row")]
        self.assertEqual(rows[1], "Observer: 51.4769° N,  0.0000° E")
        self.assertRegex(rows[2], r"^Rises: 17:10:1\d$")
        self.assertRegex(rows[3], r"^Transit: 23:50:\d\d$")
        self.assertRegex(rows[4], r"^Sets: 06:34:\d\d  \(after rising on 2026-12-21\)$")

    def test_rising_and_setting_without_a_star_says_to_select_one(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            person.keys("ctrl+r")
            box = person.wait_for_window("Rising/Setting")
            owner = person.owner_of(box)
            person.press("Return")
            person.wait_closed(box)
        self.assertEqual(owner, person.main_window)
        self.assertNotIn(b"rise-set-dialog", person.run.stdout)

    def test_date_moves_the_chart_epoch(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            first = len(person.passes())
            person.keys("ctrl+d")
            dialog = person.wait_for_window("Chart date")
            owner = person.owner_of(dialog)
            # Not a date: the dialog says so and stays.
            person.keys("ctrl+a", "BackSpace")
            dialogdriver._x("xdotool", "type", "--delay", "30", "2000-13-01")
            person.keys("Return")
            box = person.wait_for_window("Chart date")
            boxes = [w for w in person.visible_windows() if w != dialog and
                     dialogdriver.window_name(w) == "Chart date"]
            self.assertEqual(len(boxes), 1)
            box_owner = person.owner_of(boxes[0])
            person.keys("Return")
            person.wait_closed(boxes[0])
            person.keys("ctrl+a", "BackSpace")
            dialogdriver._x("xdotool", "type", "--delay", "30", "2000-01-01")
            person.keys("Return")
            person.wait_closed(dialog)
            date = person.wait_for_line(b"date: ")
            person.wait_for_pass(first + 1)
        self.assertEqual(owner, person.main_window)
        self.assertEqual(box_owner, dialog)
        self.assertEqual(date, b"date: 2000-01-01")
        self.assertIn(b"2000-01-01", person.run.stdout)

    def test_save_as_png_writes_what_the_chart_shows(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            shown = person.screenshot_chart(self.host.path("shown.png"))
            person.keys("ctrl+s")
            dialog = person.wait_for_window("Save")
            owner = person.owner_of(dialog)
            person.keys("ctrl+a")
            dialogdriver._x("xdotool", "type", "--delay", "30", "saved-view.png")
            person.keys("Return")
            person.wait_closed(dialog)
            saved = person.wait_for_line(b"saved: ")
        self.assertEqual(owner, person.main_window)
        self.assertTrue(saved.endswith(b"saved-view.png"), saved)
        written = self.host.path("saved-view.png")
        width, height, picture = skywindow.pixels(written)
        shown_width, shown_height, screen = skywindow.pixels(shown)
        self.assertEqual((width, height), (shown_width, shown_height))
        # The same pixels but the focus rectangle drawn round the chart.
        differing = sum(1 for i in range(0, len(picture), 3) if picture[i:i + 3] != screen[i:i + 3])
        self.assertLess(differing, 2 * (width + height) + 16)

    def test_double_click_opens_a_detail_view_drawn_star_by_star(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            passes = len(person.passes())
            person.click_sky(*person.pixel_of(BETELGEUSE_HR), double=True)
            dialog = person.wait_for_window("Detail view")
            owner = person.owner_of(dialog)
            detail = person.wait_for_line(b"detail: ")
            person.screenshot_of(dialog, dialogdriver.screenshot_folder() / "view-detail.png")
            person.press("Escape")
            person.wait_closed(dialog)
            after = len(person.passes())
        self.assertEqual(owner, person.main_window)
        drawn = int(detail.split(b" drawn ")[1])
        self.assertGreater(drawn, 5)
        # The detail pass, then the chart's own pass again behind the window.
        self.assertEqual(after, passes + 1)

    def test_keyboard_alone_selects_the_brightest_star_and_zooms(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            first = person.passes()[-1]
            person.keys("Next")  # Page Down: the brightest star shown
            selected = person.wait_for_line(b"selected: ")
            person.keys("plus")
            zoomed = person.wait_for_pass(first.number + 1)
            person.keys("Left")
            panned = person.wait_for_pass(first.number + 2)
            # The menu by its access keys: Chart, Options; Escape cancels.
            person.keys("alt+c", "o")
            person.wait_for_dialog()
            person.press("Escape")
            person.wait_until_closed()
            options = person.wait_for_line(b"options: ")
        self.assertEqual(options, b"options: 0")
        self.assertEqual(selected, b"selected: 7 hr 1713")  # Rigel
        self.assertAlmostEqual(zoomed.field, first.field / 1.5, places=3)
        self.assertGreater(panned.centre[0], zoomed.centre[0])  # east is to the left

    def test_page_down_brings_a_star_at_the_edge_into_view(self):
        # Rigel, the brightest star of this view, 15 pixels above the bottom edge.
        ra, dec = dialogdriver.catalogue_position(RIGEL_HR)
        low, high = dec, dec + 20
        for _ in range(60):
            middle = (low + high) / 2
            y = skywindow.project((ra, middle), 36, (800, 600), ra, dec)[1]
            low, high = (middle, high) if y < 585 else (low, middle)
        centre = ["--centre", f"{ra:.4f}", f"{low:.4f}", "--field", "36"]
        with skywindow.SkyWindow(self, *DATE, *centre) as person:
            first = person.passes()[-1]
            before = skywindow.project(first.centre, first.field, first.size, ra, dec)
            person.keys("Next")
            selected = person.wait_for_line(b"selected: ")
            panned = person.passes()[-1]
            after = skywindow.project(panned.centre, panned.field, panned.size, ra, dec)
            ring = person.screenshot_chart(self.host.path("brought-into-view.png"))
        self.assertEqual(selected, b"selected: 7 hr 1713")
        self.assertAlmostEqual(before[1], 585, delta=1)
        # A new pass with the star 40 pixels inside the edge, its ring shown.
        self.assertEqual(panned.number, first.number + 1)
        self.assertAlmostEqual(after[1], 560, delta=1.5)
        self.assertAlmostEqual(after[0], before[0], delta=1.5)
        self.assertEqual(panned.field, first.field)
        self.assertTrue(skywindow.colour_near(ring, (round(after[0]), round(after[1])), 16,
                                              SELECTION_COLOUR))

    def test_f1_lists_the_keys_each_name_whole(self):
        with skywindow.SkyWindow(self, *DATE) as person:
            person.keys("F1")
            dialog = person.wait_for_window("Keys")
            owner = person.owner_of(dialog)
            person.screenshot_of(dialog, dialogdriver.screenshot_folder() / "view-keys-en.png")
            person.press("Return")
            person.wait_closed(dialog)
        self.assertEqual(owner, person.main_window)
        rows = key_list(person.run)
        self.assertEqual(len(rows), 16)
        for keys_cell, keys_width, action_cell, action_width, keys, action in rows:
            # Each text fits its cell on one line: no name is broken or cut.
            self.assertLessEqual(keys_width, keys_cell, keys)
            self.assertLessEqual(action_width, action_cell, action)
        self.assertEqual({row[0] for row in rows}, {rows[0][0]}, "one column of keys")
        keys = [row[4] for row in rows]
        for name in ("Page Down, Page Up", "Ctrl+F", "Ctrl+R", "Ctrl+D", "Ctrl+O", "Ctrl+S",
                     "Ctrl+C", "Tab", "Alt+F4"):
            self.assertIn(name, keys)

    def test_russian_window_describes_in_russian(self):
        with skywindow.SkyWindow(self, *DATE, "--version-text", "5.10R",
                                 locale=harness.RUSSIAN) as person:
            person.take_host_title()
            person.click_sky(*person.pixel_of(BETELGEUSE_HR))
            person.wait_for_line(b"selected: ")
            person.move_to(*person.pixel_of(BETELGEUSE_HR))
            person.wait_for_line(b"hover: ")
            person.screenshot_window(dialogdriver.screenshot_folder() / "view-ru.png")
        description = [line.decode("utf-8") for line in person.run.fields("description")]
        self.assertEqual(description[0], "Звезда")
        self.assertIn("Орион", description[2])
        self.assertEqual(unwrapped([text for _, text in panel_lines(person.run)]), description)

    def test_russian_window_draws_every_text_of_its_own_in_russian(self):
        with skywindow.SkyWindow(self, *DATE, "--version-text", "5.10R",
                                 locale=harness.RUSSIAN) as person:
            person.click_sky(*person.pixel_of(BETELGEUSE_HR))
            person.wait_for_line(b"selected: ")
            person.keys("ctrl+r")
            rise_set = person.wait_for_window("Восход/Заход")
            person.screenshot_of(rise_set, dialogdriver.screenshot_folder() / "view-rise-set-ru.png")
            person.press("Return")
            person.wait_closed(rise_set)
            person.keys("F1")
            keys = person.wait_for_window("Клавиши")
            person.screenshot_of(keys, dialogdriver.screenshot_folder() / "view-keys-ru.png")
            person.press("Return")
            person.wait_closed(keys)
        run = person.run

        def last(label):
            return run.fields(label)[-1].decode("utf-8")

        scale = (800 / 2) / (2 * math.tan(math.radians(36) / 4))
        height = f"{math.degrees(4 * math.atan((600 / 2) / scale / 2)):.1f}".replace(".", ",")
        self.assertEqual(last("caption"), f"центр 5ч34,0м +0°00' · поле 36,0° × {height}° · "
                                          "2026-12-22 · звёзды до 6,00 зв. вел. · "
                                          "подписи до 3,50 зв. вел. · J2000")
        self.assertEqual([title.decode("utf-8") for title in run.fields("legend-title")][-2:],
                         ["Звёздная величина", "Показатель цвета B−V"])
        self.assertEqual(last("compass"), "С В")
        grid = {text.decode("utf-8") for text in run.fields("grid-text")}
        self.assertTrue({"5ч", "6ч", "+10°", "0°"} <= grid, grid)
        self.assertEqual(last("overlay-missing-glyphs"), "0")
        status = [line.decode("utf-8") for line in run.fields("status")][-3:]
        self.assertEqual(status, ["поле 36,0°   звёзды до 6,00 зв. вел.   подписи до 3,50 зв. вел.",
                                  "прям. восх. 83,500°   скл. +0,000°   J2000", "2026-12-22"])
        rows = [row.decode("utf-8") for row in run.fields("rise-set-row")]
        self.assertEqual(rows[:2], ["Дата: 2026-12-22  (UT+0)",
                                    "Наблюдатель: 51,4769° с. ш.,  0,0000° в. д."])
        self.assertRegex(rows[2], r"^Восход: 17:10:1\d$")
        self.assertRegex(rows[4], r"^Заход: 06:34:\d\d  \(после восхода 2026-12-21\)$")
        lines = key_list(run)
        self.assertEqual([line[4] for line in lines][:3], ["Стрелки", "+ и -", "Колесо мыши"])
        for keys_cell, keys_width, action_cell, action_width, keys, action in lines:
            self.assertLessEqual(keys_width, keys_cell, keys)
            self.assertLessEqual(action_width, action_cell, action)


if __name__ == "__main__":
    harness.main()
