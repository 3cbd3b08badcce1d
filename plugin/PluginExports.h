#pragma once
// The sixteen exports of BSC5P.dll as function-pointer types, for a host that
// loads the plug-in with GetProcAddress. Standard calling convention,
// undecorated names; Booleans are one byte.
#include <cstdint>

#include "plugin/CallingConvention.h"
#include "plugin/Plugin.h"

using GetCatalogInfoFn = void(BSC_STDCALL*)(CatalogInfo* info);
using InitCatalogFn = bool(BSC_STDCALL*)();
using FreeCatalogFn = void(BSC_STDCALL*)();
using GetCatalogObjectFn = int32_t(BSC_STDCALL*)(int32_t index, void* object, int32_t size);
using CalculateFn = void(BSC_STDCALL*)(RunCallbackFn callback);
using DetailCalculateFn = void(BSC_STDCALL*)(double raFrom, double raTo, double decFrom,
                                             double decTo, int32_t unused1, int32_t unused2,
                                             int32_t unused3, int32_t unused4,
                                             RunCallbackFn callback);
// The ChartRect travels by value: its four words stand in the argument list.
using DrawAllFn = void(BSC_STDCALL*)(void* dc, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom, RangeCallbackFn callback);
using DetailBeginDrawFn = void(BSC_STDCALL*)(void* dc, int32_t unused1, int32_t unused2,
                                             int32_t unused3, int32_t unused4);
using DrawObjectFn = bool(BSC_STDCALL*)(void* dc, int32_t left, int32_t top, int32_t right,
                                        int32_t bottom, int32_t index);
using DetailEndDrawFn = void(BSC_STDCALL*)();
using GetObjectRectFn = bool(BSC_STDCALL*)(int32_t index, PixelRect* rect);
using GetObjectStringsFn = int32_t(BSC_STDCALL*)(int32_t index, char* buffer, int32_t size);
using GetAdvancedInfoStringsFn = int32_t(BSC_STDCALL*)(char* buffer, int32_t size);
using AdvancedInfoFn = void(BSC_STDCALL*)(int32_t index, int32_t unused);
using SearchObjDialogFn = bool(BSC_STDCALL*)(int32_t action, void* buffer, int32_t size);
using ShowOptionsDialogFn = int32_t(BSC_STDCALL*)();
