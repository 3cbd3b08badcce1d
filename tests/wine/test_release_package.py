"""The release package is all a user needs: unzipped next to the reference
host, the chart command loads the catalogue and draws."""

import subprocess
import sys
import zipfile

import harness

PACKAGE_FILES = ["BSC5P.dll", "STARSA.DAT", "STARSB.DAT", "INSTALL.txt", "CREDITS.txt",
                 "LICENSE.txt"]


class ReleasePackageTest(harness.HostTestCase):
    plugin = False  # the plug-in comes from the package
    program = harness.USER

    def test_unzipped_package_draws_a_chart(self):
        source = harness.source_dir()
        package = self.host.path("package.zip")
        subprocess.run(
            [sys.executable, str(source / "scripts" / "package.py"), str(package),
             f"BSC5P.dll={harness.plugin_dll()}",
             f"STARSA.DAT={harness.data_dir() / 'STARSA.DAT'}",
             f"STARSB.DAT={harness.data_dir() / 'STARSB.DAT'}",
             f"INSTALL.txt={source / 'release' / 'INSTALL.txt'}",
             f"CREDITS.txt={source / 'release' / 'CREDITS.txt'}",
             f"LICENSE.txt={source / 'LICENSE'}"],
            check=True, stdout=subprocess.DEVNULL)
        with zipfile.ZipFile(package) as archive:
            self.assertEqual(archive.namelist(), PACKAGE_FILES)
            for info in archive.infolist():
                self.assertEqual(info.date_time, (1980, 1, 1, 0, 0, 0), info.filename)
            archive.extractall(self.host.folder)

        run = self.run_ok("--out", "chart.png", "chart")
        self.assertGreater(int(run.field("stars-shown")), 100)
        self.assertTrue(self.host.path("chart.png").read_bytes().startswith(b"\x89PNG"))

    def test_install_note_in_both_languages(self):
        note = (harness.source_dir() / "release" / "INSTALL.txt").read_text("utf-8")
        for text in ("BSC5P.dll", "STARSA.DAT", "STARSB.DAT", "current folder", "Установка",
                     "текущей папке"):
            self.assertIn(text, note)
        # Every file of the package, the host's own name catalogues, the clash
        # of the generic names, upgrading and uninstalling, in both languages.
        english, russian = note.split("\nУстановка\n")
        for part, texts in ((english, ("Upgrading", "Uninstalling", "generic names",
                                        "another catalogue")),
                            (russian, ("Обновление", "Удаление", "общие имена",
                                       "другого каталога"))):
            for text in PACKAGE_FILES + ["CNAME", "SNAME", "BSC Color"] + list(texts):
                self.assertIn(text, part)


if __name__ == "__main__":
    harness.main()
