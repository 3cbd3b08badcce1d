"""A careless host: the "misuse" command calls every export, inside the real
host with the real plug-in, before InitCatalog, while loaded and shown, while
the last pass found the catalogue hidden, and after FreeCatalog (twice), with
out-of-range indices, sizes of 0, negative and one byte short, null buffers,
garbage and reversed draw ranges. Each case must end in the export's refusal
with the caller's buffer untouched, or in its normal answer, and never write
past a buffer (each one sits between guard bytes)."""

import harness
from catalog_data import star_count

STATES = ("fresh", "loaded", "hidden", "freed")
BAD_INDICES = ("0", "-1", "count+1", "INT_MIN", "INT_MAX")
GOOD_INDICES = ("1", "count")
DESCRIPTION_LINES = {"6", "7"}  # a proper name adds one line
REFUSED = ({"0"}, "untouched")


def parse_cases(run):
    """Case name -> {"result": ..., "guard": ..., ...} from the case lines."""
    cases = {}
    for line in run.fields("case"):
        text = line.decode("ascii")
        name, _, rest = text.partition(" result=")
        values = dict(item.split("=", 1) for item in ("result=" + rest).split(" "))
        if name in cases:
            raise AssertionError(f"case printed twice: {name}")
        cases[name] = values
    return cases


def expected_cases():
    """(state name) -> (results allowed, buffer state or None) for the cases
    whose answer the plug-in's contract fixes; None: the buffer may go either
    way, only the guard is checked."""
    expected = {}
    count = str(star_count())
    for state in STATES:
        loaded = state in ("loaded", "hidden")
        shown = state == "loaded"

        def add(name, results, buffer=None):
            expected[f"{state} {name}"] = ({results} if isinstance(results, str) else results,
                                           buffer)

        add("GetCatalogInfo", count if loaded else "0")
        add("GetCatalogInfo info=null", "done")
        for index in BAD_INDICES + GOOD_INDICES:
            served = loaded and index in GOOD_INDICES
            for form in ("full", "brief"):
                add(f"GetCatalogObject index={index} {form} size=66",
                    *(("66", "written") if served else REFUSED))
            add(f"GetObjectStrings index={index} size=255",
                *((DESCRIPTION_LINES, "written") if served and shown else REFUSED))
            # Not shown in this chart: false, with a one-pixel or an empty
            # rectangle written.
            add(f"GetObjectRect index={index}",
                *(({"0", "1"}, "written") if served and shown else REFUSED))
            add(f"DrawObject index={index}", {"0", "1"} if served and shown else "0")
            add(f"AdvancedInfo index={index}", "1" if served and shown else "0")

        for form in ("full", "brief"):
            for size in ("0", "-1", "65", "INT_MIN"):
                add(f"GetCatalogObject index=1 {form} size={size}", *REFUSED)
            # More room claimed than there is: still only the 66 bytes.
            add(f"GetCatalogObject index=1 {form} size=INT_MAX",
                *(("66", "written") if loaded else REFUSED))
        add("GetCatalogObject index=1 object=null", "0")

        for size in ("0", "-1", "INT_MIN"):
            add(f"GetObjectStrings index=1 size={size}", *REFUSED)
        add("GetObjectStrings index=1 buffer=null", "0")
        if shown:
            add("GetObjectStrings index=1 size=one-short", *REFUSED)
            add("GetObjectStrings index=1 size=exact", DESCRIPTION_LINES, "written")

        for name, success in (("GetAdvancedInfoStrings", "1"), ("SearchObjDialog action=1", "1")):
            for size in ("0", "-1", "INT_MIN", "one-short"):
                add(f"{name} size={size}", *REFUSED)
            add(f"{name} size=exact", success, "written")
            add(f"{name} buffer=null", "0")
        for action in ("0", "2", "-1", "INT_MIN", "INT_MAX"):
            for size in ("25", "0", "-1", "INT_MIN"):
                add(f"SearchObjDialog action={action} size={size}", *REFUSED)
        add("SearchObjDialog action=0 buffer=null size=25", "0")

        for which in ("first", "second"):
            add(f"DetailBeginDraw {which}", "done")
            add(f"DetailEndDraw {which}", "done")
        add("DetailEndDraw before-begin", "done")
        add("DetailBeginDraw dc=null", "done")
        add("Calculate callback=null", "done")
        add("DetailCalculate callback=null", "done")
        if state != "loaded":
            for window in ("nan", "infinite", "reversed", "huge", "ra=350..370"):
                add(f"DetailCalculate window={window}", "0")
            add("Calculate first", "0")
            add("Calculate second", "0")
        else:
            for window in ("nan", "reversed"):
                add(f"DetailCalculate window={window}", "0")

    expected["fresh FreeCatalog"] = ({"done"}, None)
    for which in ("first", "second"):
        expected[f"loaded InitCatalog {which}"] = ({"1"}, None)
        expected[f"freed FreeCatalog {which}"] = ({"done"}, None)
    expected["loaded GetObjectRect index=first-shown"] = ({"1"}, "written")
    expected["loaded DrawObject index=first-shown"] = ({"1"}, None)
    for which in ("first", "second"):
        expected[f"loaded AdvancedInfo index=first-shown {which}"] = ({"1"}, None)
    expected["hidden Calculate hidden"] = ({"0"}, None)
    expected["freed rise-set-callback after-free"] = ({"done"}, None)
    expected["freed rise-set-callback after-free position=null"] = ({"done"}, None)
    return expected


# DrawAll: (ranges name, stars drawn at most while loaded, ranges handed out).
DRAW_ALL_CASES = [
    ("ranges=none", 0, 0),
    ("ranges=all", None, 1),
    ("ranges=INT_MIN..INT_MAX", None, 1),
    ("ranges=5..1", 0, 1),
    ("ranges=count..count+1000", 1, 1),
    ("ranges=-5..0", 0, 1),
    ("ranges=INT_MAX..INT_MAX", 0, 1),
    ("ranges=INT_MIN..INT_MIN", 0, 1),
    ("ranges=INT_MAX..INT_MIN", 0, 1),
    ("ranges=1..1,1..1,1..1", 3, 3),
    ("dc=null ranges=all", None, 1),
    ("chart=reversed ranges=all", None, 1),
    ("chart=INT_MIN..INT_MAX ranges=all", None, 1),
]


class MisuseTest(harness.HostTestCase):

    @classmethod
    def setUpClass(cls):
        # One run serves every test of this class.
        harness.ensure_prefix()
        host = harness.WineHost()
        try:
            host.copy_data_files()
            cls.run_result = host.run("--answer-message-boxes", "misuse", display=True)
        finally:
            host.close()
        cls.cases = parse_cases(cls.run_result)

    def test_the_run_ends_without_a_crash_or_message(self):
        run = self.run_result
        self.assertEqual(run.returncode, 0, run.describe())  # 4: the crash report
        self.assertEqual(run.field("misuse"), b"done")
        self.assertEqual(run.fields("message-box"), [], run.describe())

    def test_no_case_writes_past_its_buffer(self):
        overwritten = [name for name, values in self.cases.items()
                       if values.get("guard", "intact") != "intact"]
        self.assertEqual(overwritten, [])

    def test_each_case_answers_as_the_contract_says(self):
        for name, (results, buffer) in expected_cases().items():
            with self.subTest(case=name):
                self.assertTrue(name in self.cases, "case not run")
                values = self.cases[name]
                self.assertIn(values["result"], results)
                if buffer is not None:
                    self.assertEqual(values["buffer"], buffer)

    def test_drawing_stays_within_the_table_and_asks_for_every_range(self):
        count = star_count()
        for state in STATES:
            for name, most, ranges in DRAW_ALL_CASES:
                with self.subTest(state=state, case=name):
                    values = self.cases[f"{state} DrawAll {name}"]
                    drawn = int(values["result"])
                    if state in ("fresh", "freed"):
                        self.assertEqual(drawn, 0)
                    self.assertLessEqual(drawn, count if most is None else most)
                    # Asked once per range, and once more to hear there is none.
                    self.assertEqual(int(values["requests"]), ranges + 1)
            values = self.cases[f"{state} DrawAll callback=null"]
            self.assertEqual(values["result"], "0")

    def test_free_before_any_load_writes_no_setting(self):
        self.assertEqual(self.cases["fresh FreeCatalog"]["setting-written"], "no")

    def test_loaded_twice_then_freed_twice(self):
        self.assertEqual(self.cases["loaded GetCatalogInfo"]["loaded"], "1")
        self.assertEqual(self.cases["freed GetCatalogInfo"]["loaded"], "0")
        # The shown pass found stars, and both passes after the misuse
        # calls find the same ones again.
        shown = self.cases["loaded Calculate shown"]
        self.assertGreater(int(shown["stars"]), 0)
        for which in ("first", "second"):
            self.assertEqual(self.cases[f"loaded Calculate {which}"], shown)


if __name__ == "__main__":
    harness.main()
