"""A plug-in whose start-up threw: a second build of the library whose string
loading fails on its first text (BSC5P_STARTUP_FAILS_FOR_TESTS). The load
still succeeds, and then every export refuses, in every state of the
catalogue, as it refuses a request it cannot serve: false, 0 or -1, nothing
written into the host's buffers, no dialog, no message box, no callback."""

import harness
from test_misuse import parse_cases

UNTOUCHED_INT32 = str(int.from_bytes(b"\xcc" * 4, "little", signed=True))


class FailedStartupTest(harness.HostTestCase):

    def setUp(self):
        type(self).plugin = harness.startup_fails_plugin_dll()
        super().setUp()
        self.host.copy_data_files()

    def test_the_identity_record_is_not_written(self):
        run = self.run_ok("identity")
        self.assertEqual(run.field("catalog-info"), b"cc" * 60, run.describe())
        self.assertEqual(run.field("guard"), b"intact")

    def test_the_catalogue_does_not_load_and_no_message_is_shown(self):
        run = self.run_ok("--answer-message-boxes", "load", display=True)
        self.assertEqual(run.field("init"), b"0", run.describe())
        self.assertEqual(run.fields("message-box"), [], run.describe())
        self.assertFalse(self.host.path("Tavorlin.ini").exists(), "a setting was written")

    def test_the_dialogs_do_not_open(self):
        search = self.run_ok("--answer-message-boxes", "search", display=True)
        self.assertEqual(search.field("result"), b"0", search.describe())
        self.assertEqual(search.field("buffer"), b"cc" * 34)
        self.assertEqual(search.fields("message-box"), [])
        options = self.run_ok("--answer-message-boxes", "options", display=True)
        self.assertEqual(options.field("result"), b"-1", options.describe())

    def test_every_export_refuses_in_every_state(self):
        run = self.run_ok("--answer-message-boxes", "misuse", display=True)
        cases = parse_cases(run)
        self.assertGreater(len(cases), 400, run.describe())
        for name, values in cases.items():
            with self.subTest(case=name):
                if name.endswith("GetCatalogInfo"):
                    # The host's record as it filled it (0xCC bytes).
                    self.assertEqual(values["result"], UNTOUCHED_INT32)
                    self.assertEqual(values["loaded"], "204")
                else:
                    self.assertIn(values["result"], {"0", "done", "none"})
                for field in ("buffer", "guard", "drawn", "requests", "stars"):
                    expected = {"buffer": "untouched", "guard": "intact"}.get(field, "0")
                    if field in values:
                        self.assertEqual(values[field], expected, field)
        self.assertEqual(run.fields("message-box"), [])


if __name__ == "__main__":
    harness.main()
