"""InitCatalog's time on the real data files against a plain read of both
files, measured by the host in one run. The figure is printed for the
record; speed is not asserted here (the benchmarks own that)."""

import harness


class TimingTest(harness.HostTestCase):

    def test_timing_reports_a_ratio(self):
        self.host.copy_data_files()
        run = self.run_ok("timing", "20")
        for label in ("init-best-microseconds", "read-best-microseconds",
                      "setting-best-microseconds"):
            self.assertGreater(float(run.field(label)), 0, label)
        ratio = float(run.field("ratio"))
        print(f"\nInitCatalog {run.field('init-best-microseconds').decode()} us,"
              f" plain read {run.field('read-best-microseconds').decode()} us,"
              f" ratio {ratio:.2f}")
        self.assertGreater(ratio, 0)


if __name__ == "__main__":
    harness.main()
