"""The plug-in's answers do not depend on the host's floating-point setting.

`Tavorlin fp-states` runs the same work under each of a table of host
settings: x87 control words of 64-, 53- and 24-bit precision, each rounding
mode, one with exceptions that trap, and MXCSR with flush-to-zero and
denormals-are-zero and each rounding mode. Per setting it has, for every star,
the QuickRaDecToXY arguments, runs, hit rectangles and drawing of a chart
pass, the brief and full records, the description, the rising/setting
position (as the host's dialog read it and from a later call), the RaDecToXY
arguments and hit rectangles of a detail pass over the whole sky, and the
RaDecToXY arguments of GetObjectRect for stars a pass left out. The host's
own answers are integer functions of the raw arguments, so every byte must
equal the reference's, 0x037f / 0x1f80; the host's setting and flags must be
unchanged by each call and in force inside each call back into the host.
"""

import harness

# The settings the run must cover, x87 control word / MXCSR: the reference
# first; precision 53 and 24 bits, the three other roundings, an x87 that
# traps; FTZ|DAZ and the three other roundings in MXCSR.
REFERENCE = "037f/1f80"
REQUIRED_SETTINGS = (REFERENCE, "027f/1f80", "007f/1f80", "0f7f/1f80", "077f/1f80",
                     "0b7f/1f80", "1332/1f80", "037f/9fc0", "037f/3f80", "037f/5f80",
                     "037f/7f80")
# What is compared, and whether it has one item per star (the rest: per run).
CATEGORIES = {"quick": True, "runs": False, "chart-rect": True, "drawn": True, "brief": True,
              "full": True, "description": True, "rise-set": True, "detail": True,
              "detail-rect": True, "left-out-rect": True}
TIMEOUT_SECONDS = 600


class FpStatesTest(harness.HostTestCase):

    def test_every_answer_is_the_same_under_every_host_setting(self):
        self.host.copy_data_files()
        run = self.host.run("fp-states", "--date", "2026-12-22", timeout=TIMEOUT_SECONDS)
        self.assertEqual(run.returncode, 0, run.describe()[-4000:])
        self.assertEqual(run.field("fp-done"), b"yes")
        stars = int(run.field("fp-stars"))
        self.assertGreater(stars, 9000)

        results = {}  # setting -> category -> (items, digest, differing)
        for line in run.fields("fp-result"):
            setting, category, items, digest, differing = line.decode().split()
            results.setdefault(setting, {})[category] = (int(items), digest, int(differing))
        differences = [line.decode() for line in run.fields("fp-difference")]
        shown = dict(line.decode().split() for line in run.fields("fp-shown"))
        for setting in REQUIRED_SETTINGS:
            self.assertIn(setting, results)
        self.assertIn(b"037f/1f80 cw=037f mxcsr=00001f80", run.fields("fp-setting"))

        reference = results[REFERENCE]
        self.assertEqual(set(reference), set(CATEGORIES))
        for category, per_star in CATEGORIES.items():
            if per_star:
                self.assertEqual(reference[category][0], stars, category)
        for setting, found in results.items():
            with self.subTest(setting=setting):
                # Every star is on the chart, or the comparison leaves some out.
                self.assertEqual(int(shown[setting]), stars)
                wrong = {category: found[category][2] for category in CATEGORIES
                         if found[category][2] or found[category][:2] != reference[category][:2]}
                first = [line for line in differences if line.startswith(setting + " ")]
                self.assertEqual(wrong, {}, "items that differ from the reference's\n"
                                 + "\n".join(first))

        self.assertEqual(run.fields("fp-mismatch"), [], run.describe()[-4000:])
        self.assertEqual(run.field("fp-mismatches"), b"0")
        self.assertEqual(run.fields("fp-host-mismatch"), [])
        self.assertEqual(run.field("fp-host-mismatches"), b"0")
        self.assertEqual(int(run.field("fp-calls")), len(results) * (8 * stars + 4))
        self.assertGreater(int(run.field("fp-host-checks")), len(results) * 6 * stars)


if __name__ == "__main__":
    harness.main()
