"""A short soak in the real host: InitCatalog/FreeCatalog cycles, then mixed
calls (chart pass, drawing into a memory DC, description, hit rectangle,
rising/setting through the host's dialog and the plug-in's position
callback, full star record). A file, mapping or allocation left behind per
call shows as growth of the process's handle count or private memory between
the measurement after the warm-up and the one at the end.

The long soak (10,000 cycles, 100,000 calls) is the same command run by hand:
    wine Tavorlin.exe soak 10000 100000
"""

import harness

CYCLES = 500
CALLS = 5000
CALL_KINDS = 6
MOST_HANDLES_GAINED = 5
MOST_MEMORY_GAINED = 2 * 1024 * 1024


class SoakTest(harness.HostTestCase):

    def test_handles_and_memory_stay_flat(self):
        self.host.copy_data_files()
        run = self.run_ok("soak", str(CYCLES), str(CALLS))
        self.assertEqual(run.field("cycle-failures"), b"0")
        self.assertEqual(run.field("call-failures"), b"0")
        # Every rising/setting call reached the host's dialog (the warm-up's
        # two rounds included); in soak mode it prints nothing per call.
        self.assertEqual(int(run.field("rise-set-dialogs")), CALLS // CALL_KINDS + 2)
        self.assertEqual(run.fields("rise-set-dialog"), [])

        start_handles = int(run.field("handles-start"))
        start_memory = int(run.field("private-bytes-start"))
        self.assertGreater(start_handles, 0)
        self.assertGreater(start_memory, 0)
        for when in ("after-cycles", "end"):
            with self.subTest(measured=when):
                handles = int(run.field("handles-" + when))
                memory = int(run.field("private-bytes-" + when))
                self.assertGreaterEqual(handles - start_handles, 0, run.describe())
                self.assertLessEqual(handles - start_handles, MOST_HANDLES_GAINED,
                                     run.describe())
                self.assertLess(memory - start_memory, MOST_MEMORY_GAINED, run.describe())


if __name__ == "__main__":
    harness.main()
