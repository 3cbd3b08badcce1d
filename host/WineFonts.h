#pragma once
// Registers Wine's own Symbol, Tahoma and Marlett fonts for this process when
// the system lacks them (see WineFonts.cpp); does nothing outside Wine.
void RegisterWineFonts();
