// The star-colour option dialog and the ShowOptionsDialog export. The dialog
// changes starColoursEnabled in memory only; FreeCatalog saves it.
#include <windows.h>

#include <cstdint>

#include "catalog/CatalogStore.h"
#include "dialogs/CentreDialogWindows.h"
#include "plugin/ExportGuard.h"
#include "plugin/FloatingPointControl.h"
#include "plugin/ModuleState.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"
#include "resources/DialogIds.h"

namespace {

INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const PluginFloatingPoint floatingPoint;  // entered from the dialog's message loop
    switch (message) {
    case WM_INITDIALOG:
        CentreDialogOnScreen(dialog);
        // The template leaves the box unchecked.
        if (ModuleState<CatalogStore>().starColoursEnabled)
            SendDlgItemMessageA(dialog, IDC_STAR_COLOURS_CHECK_BOX, BM_SETCHECK, BST_CHECKED, 0);
        break;  // 0: the procedure sets no focus of its own
    case WM_COMMAND:
        if (wParam == IDOK) {
            ModuleState<CatalogStore>().starColoursEnabled =
                SendDlgItemMessageA(dialog, IDC_STAR_COLOURS_CHECK_BOX, BM_GETCHECK, 0, 0) ==
                BST_CHECKED;
            EndDialog(dialog, 1);
        } else if (wParam == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        break;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        break;
    }
    return 0;
}

}  // namespace

BSC_EXPORT int32_t BSC_STDCALL ShowOptionsDialog() {
    return Guarded(int32_t(-1), [] {
        const HostFloatingPoint hostSetting;  // the dialog's loop runs the host's windows
        return int32_t(DialogBoxParamA(HINSTANCE(PluginModuleInstance()),
                                       ThePlugin().texts.optionsDialogName,
                                       GetForegroundWindow(), OptionsDialogProc, 0));
    });
}
