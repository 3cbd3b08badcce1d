/*
 * Declares the host's functions once for both sides of the boundary: a host build exports them,
 * and any other build imports them. HostImports forwards the plug-in's calls to these
 * declarations. The optional bit-depth service has only a pointer type here, so that linking does
 * not depend on it.
 */
#pragma once
// The fourteen services of Tavorlin.exe as C functions, standard calling
// convention, undecorated names. The plug-in imports thirteen of them through
// TavorlinImports.def and looks up GetDrawDeviceBitDepth by name; the
// reference host defines and exports all fourteen.
#include <cstdint>

#include "plugin/CallingConvention.h"
#include "plugin/HostRecords.h"
#include "plugin/HostServices.h"

#if defined(BSC5P_HOST_BUILD)
#define BSC_HOST_API extern "C" __declspec(dllexport)
#else
// C linkage keeps C++ parameter types out of the symbol names. It also means that a wrong
// parameter list is not caught at link time, and under 32-bit __stdcall, where the called function
// pops its arguments, it would unbalance the stack.
#define BSC_HOST_API extern "C" __declspec(dllimport)
#endif

BSC_HOST_API int32_t BSC_STDCALL GetTavorlinVersion(char* buffer, int32_t capacity);
BSC_HOST_API void BSC_STDCALL GetCommonParameters(CommonParams* params);
BSC_HOST_API int32_t BSC_STDCALL RestoreIniString(const char* section, const char* key,
                                                  const char* defaultValue, char* buffer,
                                                  int32_t capacity);
BSC_HOST_API void BSC_STDCALL SaveIniString(const char* section, const char* key,
                                            const char* value);
BSC_HOST_API bool BSC_STDCALL GetAnotherCatalogInfo(const char* catalogCode, CatalogInfo* info);
// The star description treats a result of 0 or less as no record, and passes the size of its own
// record structure as the size.
BSC_HOST_API int32_t BSC_STDCALL GetAnotherCatalogObject(const char* catalogCode, int32_t number,
                                                         void* buffer, int32_t size);
BSC_HOST_API bool BSC_STDCALL RaDecToXY(double raDegrees, double decDegrees, int32_t* x,
                                        int32_t* y);
BSC_HOST_API bool BSC_STDCALL QuickRaDecToXY(int32_t raArcmin, int32_t decArcmin, int32_t* x,
                                             int32_t* y);
BSC_HOST_API void BSC_STDCALL GetSymbolSize(int32_t sizeCode, int32_t* width, int32_t* height);
BSC_HOST_API void BSC_STDCALL DrawSymbol(int32_t sizeCode, int32_t x, int32_t y, int32_t colour);
BSC_HOST_API void BSC_STDCALL SetDrawColor(int32_t slot, int32_t colour);
BSC_HOST_API int32_t BSC_STDCALL DrawString(const char* text, int32_t x, int32_t y, int32_t mode);
// The host calls back for the star's position while this call is still running, so the callback
// must stay valid until it returns.
BSC_HOST_API void BSC_STDCALL ShowRiseSettDialog(double altitudeDegrees, double riseSetValue,
                                                 RiseSetPositionCallbackFn callback);
// Optional: looked up with GetProcAddress.
using GetDrawDeviceBitDepthFn = int32_t(BSC_STDCALL*)();
