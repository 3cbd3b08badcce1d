#pragma once
// The DLL's one object of a subsystem's state type, made on first use in
// static storage and never destroyed: unloading the library runs none of its
// code (the host calls FreeCatalog before it unloads). Only the Windows export
// files use it; the core always takes its state as arguments.
#include <new>

template <typename State>
State& ModuleState() {
    alignas(State) static unsigned char storage[sizeof(State)];
    static State* const state = new (storage) State();
    return *state;
}
