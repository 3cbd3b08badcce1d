#pragma once
// The chart-date dialog: the date the plug-in moves the stars to by their
// proper motion (and the day of the rising and setting times).
#include <windows.h>

#include <string>

// Asks for a date, starting from `isoDate` (YYYY-MM-DD); true and the new
// date after OK with a valid date. A date that is not one gets a message
// and the dialog stays open.
bool AskChartDate(HWND owner, std::string& isoDate);
