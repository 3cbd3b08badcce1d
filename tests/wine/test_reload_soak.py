"""Loading and unloading the plug-in again and again: a host that loads it,
opens and closes the catalogue and frees it (LoadLibrary, InitCatalog,
FreeCatalog, FreeLibrary) must not keep more handles per round than a DLL
built with the same toolchain and link flags that holds nothing but the C++
runtime (fixtures/MinimalCppPlugin.cpp). What that one keeps belongs to the
runtime: the DWARF unwinder of the statically linked libgcc registers the
DLL's exception tables at load under a lock whose semaphore it never closes.
A C-only DLL (fixtures/EmptyPlugin.cpp) has no unwinder and keeps nothing.

By hand: wine Tavorlin.exe reload-soak 1000 BSC5P.dll
"""

import harness

ROUNDS = 200


class ReloadSoakTest(harness.HostTestCase):

    def soak(self, dll):
        run = self.run_ok("reload-soak", str(ROUNDS), dll)
        self.assertEqual(int(run.field("rounds")), ROUNDS)
        start, end = int(run.field("handles-start")), int(run.field("handles-end"))
        self.assertGreater(start, 0, run.describe())
        self.assertEqual(int(run.field("handle-growth")), end - start)
        return end - start, run

    def test_an_unload_keeps_no_more_handles_than_the_runtime_does(self):
        self.host.copy_data_files()
        self.host.copy_in(harness.empty_plugin_dll())
        self.host.copy_in(harness.minimal_cpp_plugin_dll())

        c_only, _ = self.soak("EmptyPlugin.dll")
        runtime, runtime_run = self.soak("MinimalCppPlugin.dll")
        plugin, plugin_run = self.soak("BSC5P.dll")
        figures = (f"handles gained over {ROUNDS} rounds: BSC5P.dll {plugin}, "
                   f"MinimalCppPlugin.dll {runtime}, EmptyPlugin.dll {c_only}\n")
        # The runtime's own stays below one handle a round.
        self.assertLessEqual(runtime, ROUNDS, figures + runtime_run.describe())
        self.assertGreaterEqual(plugin, 0, figures)
        self.assertLessEqual(plugin, runtime, figures + plugin_run.describe())


if __name__ == "__main__":
    harness.main()
