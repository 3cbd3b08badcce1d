"""InitCatalog's time on the real data files against a plain read of both
files, measured by the host in one run. The figure is printed for the
record; speed is not asserted here (the benchmarks own that), but the ratio
must be the quotient of the two times printed beside it, over the bytes of
both files."""

import harness

ROUNDING_US = 0.05  # the times are printed with one decimal
RATIO_ROUNDING = 0.005  # the ratio with two


class TimingTest(harness.HostTestCase):

    def test_timing_reports_a_ratio(self):
        self.host.copy_data_files()
        run = self.run_ok("timing", "20")
        init, read, setting = (float(run.field(label)) for label in (
            "init-best-microseconds", "read-best-microseconds", "setting-best-microseconds"))
        for label, value in (("init", init), ("read", read), ("setting", setting)):
            self.assertGreater(value, 0, label)
        ratio = float(run.field("ratio"))
        print(f"\nInitCatalog {init} us, plain read {read} us, ratio {ratio:.2f}")
        data_bytes = sum((harness.data_dir() / name).stat().st_size
                         for name in ("STARSA.DAT", "STARSB.DAT"))
        self.assertEqual(int(run.field("bytes-read")), data_bytes, run.describe())
        low = (init - ROUNDING_US) / (read + ROUNDING_US) - RATIO_ROUNDING
        high = (init + ROUNDING_US) / max(read - ROUNDING_US, 1e-9) + RATIO_ROUNDING
        self.assertTrue(low <= ratio <= high,
                        f"ratio {ratio} is not {init} / {read}\n{run.describe()}")

    def test_first_timing_measures_each_kind_once_and_refuses_others(self):
        self.host.copy_data_files()
        for what in ("load", "read", "filework"):
            run = self.run_ok("timing-first", what)
            self.assertGreater(float(run.field("microseconds")), 0, what)
            int(run.field("working-set-added"))
        # A first load keeps its table: the working set grows by it.
        load = self.run_ok("timing-first", "load")
        self.assertGreater(int(load.field("working-set-added")), 0)
        refused = self.run_host("timing-first", "loads")
        self.assertNotEqual(refused.returncode, 0, refused.describe())

    def test_first_load_after_each_warm_up_times_both(self):
        self.host.copy_data_files()
        for warm_up in ("filework", "setting", "pages", "pages-kept", "load"):
            run = self.run_ok("timing-first", "load-after-" + warm_up)
            for label in ("microseconds", "warmup-microseconds"):
                self.assertGreater(float(run.field(label)), 0, f"{warm_up}: {label}")
            # The timed load still builds and keeps its table.
            self.assertGreater(int(run.field("working-set-added")), 0, warm_up)
        for bad in ("load-after-", "load-after-loads", "load-after-read"):
            refused = self.run_host("timing-first", bad)
            self.assertNotEqual(refused.returncode, 0, f"{bad}\n{refused.describe()}")


if __name__ == "__main__":
    harness.main()
