#pragma once
// Exports, host services and callbacks use the Windows standard calling
// convention. Natively (tests, tools, benchmarks) the attribute means nothing.
#if defined(_WIN32)
#define BSC_STDCALL __stdcall
#else
#define BSC_STDCALL
#endif
