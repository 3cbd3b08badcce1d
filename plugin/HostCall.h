#pragma once
// A call from the plug-in into the host: a host service, a callback the host
// handed over, or a modal dialog or message box, whose message loop runs the
// host's windows. It runs under the host's own floating-point setting, and
// the plug-in's comes back afterwards (FloatingPointControl.h).
#include <utility>

#include "plugin/FloatingPointControl.h"

template <typename Function, typename... Arguments>
decltype(auto) CallHost(Function&& function, Arguments&&... arguments) {
    const HostFloatingPoint hostSetting;
    return std::forward<Function>(function)(std::forward<Arguments>(arguments)...);
}
