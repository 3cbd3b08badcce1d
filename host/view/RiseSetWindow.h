#pragma once
// The host's rising/setting dialog as a window. While a scope is alive, the
// ShowRiseSettDialog service (host/HostRiseSet.cpp), which the plug-in calls
// from AdvancedInfo, shows its times in a modal dialog owned by the sky
// window, headed with the star's name and designation as the plug-in codes
// them (Greek letters in the Symbol font).
#include <windows.h>

#include <string>

class RiseSetWindowScope {
public:
    // `codedTitle`: lines of the plug-in's description, joined by code 0.
    RiseSetWindowScope(HWND owner, const std::string& codedTitle);
    ~RiseSetWindowScope();
    RiseSetWindowScope(const RiseSetWindowScope&) = delete;
    RiseSetWindowScope& operator=(const RiseSetWindowScope&) = delete;
};
