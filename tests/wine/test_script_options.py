"""./run demo checks the chart's values before anything is built
(scripts/chart-options.sh), with the limits read from the host's sources; the
host checks them again when it draws. Both must give the same answer: a
value the script lets through is one the host takes, and a value the host
refuses (exit code 2) the script refuses first (exit status 2)."""

import subprocess

import harness

# Arguments that ./run demo and the host's chart take alike.
CASES = [
    (),
    ("--field", "120"),
    ("--field", "120.0001"),
    ("--field", "0"),
    ("--field", "-5"),
    ("--field", "1e1"),
    ("--field", "wide"),
    ("--centre", "359.999", "-90"),
    ("--centre", "360", "0"),
    ("--centre", "400", "0"),
    ("--centre", "10", "90.5"),
    ("--size", "16x16"),
    ("--size", "15x600"),
    ("--size", "8193x600"),
    ("--size", "800"),
    ("--date", "2024-02-29"),
    ("--date", "2026-02-29"),
    ("--date", "2026-13-45"),
    ("--date", "2026-1-01"),
    ("--limit-magnitude", "30"),
    ("--limit-magnitude", "30.01"),
    ("--label-magnitude", "-30"),
    ("--names", "maybe"),
    ("--region", "mars"),
    # The field across the picture's height: the same region, two shapes.
    ("--region", "ursa-major", "--size", "600x800"),
    ("--region", "ursa-major", "--size", "300x900"),
    ("--field", "100", "--size", "400x1200"),
    ("--field", "119", "--size", "800x801"),
    ("--centre", "56.8", "24.1", "--field", "90", "--region", "pleiades", "--size", "100x400"),
]


class ScriptAndHostAgreeTest(harness.HostTestCase):
    program = harness.USER

    def setUp(self):
        super().setUp()
        self.host.copy_data_files()

    def script_status(self, args):
        result = subprocess.run(
            ["bash", str(harness.source_dir() / "scripts" / "demo.sh"), "--check-options", *args],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        return result.returncode, result.stdout.decode("utf-8", "replace")

    def test_the_script_refuses_what_the_host_refuses(self):
        for args in CASES:
            with self.subTest(args=args):
                host = self.run_host("chart", *args, "--out", "chart.png")
                self.assertIn(host.returncode, (0, 2), host.describe())
                status, said = self.script_status(args)
                self.assertEqual(status, host.returncode,
                                 f"script: {said}\nhost: {host.describe()}")


if __name__ == "__main__":
    harness.main()
