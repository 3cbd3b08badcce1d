"""The plug-in in a host that traps floating-point faults.

`Tavorlin fp-trap` unmasks the x87 and SSE exceptions for invalid operation,
division by zero and overflow before it loads the plug-in, then drives NaN,
infinities, +-1e308 and +-1e300 through every export that takes or computes a
double: chart dates (Calculate, DrawAll, GetObjectStrings, GetObjectRect,
GetCatalogObject, AdvancedInfo and its position callback), detail windows
(DetailCalculate, DrawObject), projection answers of the extreme pixels a NaN
or infinite projection becomes, and the search and option dialogs, each
pressed from inside its own message loop. A trap ends the host with the
exception's code; otherwise it prints after each call whether the x87 control
word and MXCSR are still the host's, and inside every call back into the host
whether the host's own setting was in force.
"""

import struct

import harness

# Names of the calls the run must have made, each at least once.
EXPORTS = ("LoadLibrary", "GetCatalogInfo", "InitCatalog", "Calculate", "DrawAll",
           "GetObjectStrings", "GetObjectRect", "GetCatalogObject", "AdvancedInfo",
           "RiseSetPositionCallback", "DetailCalculate", "DetailBeginDraw", "DrawObject",
           "DetailEndDraw", "SearchObjDialog", "ShowOptionsDialog", "FreeCatalog")
X87_TRAPPED = 0x01 | 0x04 | 0x08  # invalid, zero-divide, overflow
TIMEOUT_SECONDS = 600


class FpTrapTest(harness.HostTestCase):

    def test_no_call_traps_and_the_hosts_setting_holds(self):
        self.host.copy_data_files()
        run = self.host.run("fp-trap", display=True, timeout=TIMEOUT_SECONDS)
        cases = run.fields("fp-case")
        last = cases[-1].decode() if cases else "(before the first call)"
        self.assertEqual(run.returncode, 0, f"died in: {last}\n" + run.describe()[-4000:])
        self.assertEqual(run.field("fp-done"), b"yes")

        # The host really traps: its control word has the three masks clear.
        control = run.field("fp-host-control").decode()
        fields = dict(part.split("=") for part in control.split())
        self.assertEqual(int(fields["cw"], 16) & X87_TRAPPED, 0, control)
        self.assertEqual(int(fields["mxcsr"], 16) & (X87_TRAPPED << 7), 0, control)

        called = {case.split(b" ")[0].decode() for case in cases}
        for name in EXPORTS:
            self.assertIn(name, called)
        self.assertEqual(int(run.field("fp-cases")), len(cases))
        self.assertEqual(run.fields("fp-mismatch"), [], run.describe()[-4000:])
        self.assertEqual(run.field("fp-mismatches"), b"0")
        self.assertEqual(run.field("fp-host-mismatches"), b"0",
                         b"\n".join(run.fields("fp-host-mismatch")[:10]).decode())
        self.assertGreater(int(run.field("fp-host-checks")), 1000)

        # Find with the dialog as it opens (Bayer alpha, any index, the first
        # constellation of the list) wrote a whole result.
        self.assertEqual(run.field("fp-search-found"), b"yes")
        code, index, ra, dec = struct.unpack("<6sidd", run.hex_field("fp-search-result"))
        self.assertEqual(code, b"BSC5P\0")
        self.assertGreater(index, 0)
        self.assertTrue(0 <= ra < 360 and -90 <= dec <= 90, (ra, dec))


if __name__ == "__main__":
    harness.main()
