#pragma once
// The key list (F1): a dialog with the keys and what they do, a line each,
// in the host's language.
#include <windows.h>

void ShowKeyList(HWND owner);
