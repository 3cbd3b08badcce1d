#pragma once
// Lets the host act as one that lacks an optional service: the name of one of
// its own exports is changed in the loaded image, so GetProcAddress no longer
// finds it. Must run before the plug-in loads, which looks exports up then.

// Returns false when the host does not export `name`.
bool HideOwnExport(const char* name);
