#pragma once
// The DLL's one Plugin, built at process attach (DllMainWindows.cpp). Only the
// Windows export files use it; the core always takes a Plugin& argument.
#include "plugin/Plugin.h"

Plugin& ThePlugin();
// The library's own module instance (HINSTANCE), for resources.
void* PluginModuleInstance();
