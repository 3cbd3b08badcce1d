#pragma once
// What one open modal dialog owns. The code that opens the dialog makes the
// state and keeps it past DialogBoxParamA's return, so it can ask what was
// pressed in this dialog: the end code alone does not tell, since a loop
// ended by WM_QUIT (which the system posts again for the host) or an
// EndDialog from elsewhere gives one too (1 under Wine). Windows-only.
#include <windows.h>

#include "plugin/PluginInstance.h"

// The state of the dialog being opened, until its WM_INITDIALOG takes it;
// the dialog's initial parameter stays 0.
template <typename State>
inline State* openingDialogState = nullptr;

// DialogBoxParamA with the plug-in's template `name`, `state` belonging to
// the dialog while it is open. Returns DialogBoxParamA's result.
template <typename State>
INT_PTR RunModalDialog(LPCSTR name, HWND owner, DLGPROC procedure, State& state) {
    // A host may open another of these from inside this dialog's loop.
    State* const outer = openingDialogState<State>;
    openingDialogState<State> = &state;
    const INT_PTR ended =
        DialogBoxParamA(HINSTANCE(PluginModuleInstance()), name, owner, procedure, 0);
    openingDialogState<State> = outer;
    return ended;
}

// At WM_INITDIALOG: the dialog keeps its state in its DWLP_USER slot.
template <typename State>
State* TakeDialogState(HWND dialog) {
    State* const state = openingDialogState<State>;
    openingDialogState<State> = nullptr;
    SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(state));
    return state;
}

// The dialog's state; null only before WM_INITDIALOG.
template <typename State>
State* DialogState(HWND dialog) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(dialog, DWLP_USER));
}
