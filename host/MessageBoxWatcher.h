#pragma once
// With --answer-message-boxes the host answers every message box that the
// plug-in shows, as a person would press OK, and prints its caption and text
// ("message-box: Error | Unable to open file STARSA.DAT"), so tests under a
// display never leave a box waiting.
void StartMessageBoxWatcher();
