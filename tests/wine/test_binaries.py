"""The built files themselves: BSC5P.dll and Tavorlin.exe import only system
DLLs (no MinGW runtime) and export exactly their contract, by plain name."""

import re
import subprocess
import unittest

import harness

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll"}


def def_file_exports(path):
    """Export names of a .def file's EXPORTS section, without @n decoration."""
    names = []
    in_exports = False
    for line in path.read_text().splitlines():
        line = line.split(";", 1)[0].strip()
        if not line:
            continue
        if line.upper() == "EXPORTS":
            in_exports = True
        elif in_exports:
            names.append(re.split(r"[@\s=]", line, 1)[0])
    return names


def declared_plugin_exports():
    """The exports that plugin/PluginExports.h declares, each from its type."""
    text = (harness.source_dir() / "plugin" / "PluginExports.h").read_text()
    listed = re.search(r"^#define BSC_PLUGIN_EXPORTS\(X\)((?:.*\\\n)*.*)$", text, re.MULTILINE)
    return re.findall(r"\bX\((\w+)\)", listed.group(1))


# The host's contract: the sixteen names it looks up.
CONTRACT_EXPORTS = [
    "GetCatalogInfo", "InitCatalog", "FreeCatalog", "GetCatalogObject", "Calculate",
    "DetailCalculate", "DrawAll", "DetailBeginDraw", "DrawObject", "DetailEndDraw",
    "GetObjectRect", "GetObjectStrings", "GetAdvancedInfoStrings", "AdvancedInfo",
    "SearchObjDialog", "ShowOptionsDialog",
]


def expected_host_imports():
    """What the plug-in imports from the host: all services but the optional one."""
    return def_file_exports(harness.source_dir() / "plugin" / "TavorlinImports.def")


def expected_host_exports():
    return expected_host_imports() + ["GetDrawDeviceBitDepth"]


def pe_tables(path):
    """(imported DLL -> list of imported names, list of export names) from objdump -p."""
    text = subprocess.run([harness.objdump(), "-p", str(path)], check=True,
                          stdout=subprocess.PIPE).stdout.decode("latin-1")
    imports = {}
    exports = []
    current_dll = None
    in_export_names = False
    for line in text.splitlines():
        dll = re.match(r"\s*DLL Name: (\S+)", line)
        if dll:
            current_dll = dll.group(1)
            imports[current_dll] = []
            continue
        if current_dll is not None:
            member = re.match(r"\s*[0-9a-f]+\s+\d+\s+(\S+)$", line)
            if member:
                imports[current_dll].append(member.group(1))
                continue
            if not line.strip():
                current_dll = None
        if line.startswith("[Ordinal/Name Pointer] Table"):
            in_export_names = True
            continue
        if in_export_names:
            name = re.match(r"\s*\[\s*\d+\]\s+(\S+)", line)
            if name:
                exports.append(name.group(1))
            else:
                in_export_names = False
    return imports, exports


class BinaryTablesTest(unittest.TestCase):

    def check_imports(self, path, allowed_extra):
        imports, _ = pe_tables(path)
        self.assertTrue(imports, f"no imports found in {path}")
        for dll in imports:
            with self.subTest(file=path.name, dll=dll):
                self.assertFalse(re.match(r"(libgcc|libstdc\+\+|libwinpthread)", dll, re.I),
                                 f"{path.name} needs the MinGW runtime DLL {dll}")
                self.assertIn(dll.lower(), SYSTEM_DLLS | allowed_extra,
                              f"{path.name} imports {dll}")
        return imports

    def check_exports(self, path, expected):
        _, exports = pe_tables(path)
        for name in exports:
            self.assertFalse("@" in name or name.startswith("_"),
                             f"{path.name} exports the decorated name {name}")
        self.assertEqual(sorted(exports), sorted(expected), f"exports of {path.name}")

    def test_plugin_imports_system_dlls_and_the_host(self):
        imports = self.check_imports(harness.plugin_dll(), {"tavorlin.exe"})
        host_imports = {dll.lower(): names for dll, names in imports.items()}
        # The optional service must never be a load-time import: the plug-in
        # has to load in a host that lacks it.
        self.assertEqual(sorted(host_imports.get("tavorlin.exe", [])),
                         sorted(expected_host_imports()))

    def test_plugin_exports_the_declared_functions_by_plain_name(self):
        # The header declares the contract, and the DLL exports what the
        # header declares: a .def entry the header lacks, or a declaration
        # the .def lacks, shows here.
        declared = declared_plugin_exports()
        self.assertEqual(sorted(declared), sorted(CONTRACT_EXPORTS))
        self.check_exports(harness.plugin_dll(), declared)

    # The user's host and the test driver share the services: both must
    # export all of them, by plain name.
    HOSTS = {"user": harness.tavorlin_exe, "check": harness.tavorlin_check_exe}

    def test_host_imports_system_dlls_only(self):
        # The sky window's Save as PNG uses the system's common file dialog.
        for program, path in self.HOSTS.items():
            with self.subTest(program=program):
                self.check_imports(path(), {"comdlg32.dll"})

    def test_host_exports_every_service_by_plain_name(self):
        for program, path in self.HOSTS.items():
            with self.subTest(program=program):
                self.check_exports(path(), expected_host_exports())


if __name__ == "__main__":
    harness.main()
