// The star-colour option dialog and the ShowOptionsDialog export. The dialog
// changes starColoursEnabled in memory only; FreeCatalog saves it.
#include <windows.h>

#include <cstdint>

#include "catalog/CatalogStore.h"
#include "dialogs/CentreDialogWindows.h"
#include "dialogs/DialogStateWindows.h"
#include "plugin/ExportGuard.h"
#include "plugin/FloatingPointControl.h"
#include "plugin/HostCall.h"
#include "plugin/ModuleState.h"
#include "plugin/PluginExports.h"
#include "plugin/PluginInstance.h"
#include "resources/DialogIds.h"

namespace {

// What one open option dialog owns (DialogStateWindows.h).
struct OptionsDialogState {
    bool okPressed = false;  // OK took the box's state into the flag
};

INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const PluginFloatingPoint floatingPoint;  // entered from the dialog's message loop
    switch (message) {
    case WM_INITDIALOG:
        TakeDialogState<OptionsDialogState>(dialog);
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
            if (OptionsDialogState* state = DialogState<OptionsDialogState>(dialog))
                state->okPressed = true;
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

// 1 only when OK was pressed in this dialog: one ended by WM_QUIT or by an
// EndDialog from outside changed nothing, whatever its end code.
BSC_EXPORT int32_t BSC_STDCALL ShowOptionsDialog() {
    return Guarded(int32_t(-1), [] {
        OptionsDialogState state;
        const INT_PTR ended = CallHost([&] {
            return RunModalDialog(ThePlugin().texts.optionsDialogName, GetForegroundWindow(),
                                  OptionsDialogProc, state);
        });
        if (ended == -1) return int32_t(-1);
        return int32_t(state.okPressed ? 1 : 0);
    });
}
