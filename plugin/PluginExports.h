#pragma once
// The sixteen exports of BSC5P.dll, declared once: each as a function-pointer
// type, for a host that loads the plug-in with GetProcAddress, and as a
// function of exactly that type with C linkage, which the export files
// define (through BSC_EXPORT, so only with this header in sight): a
// definition whose result or arguments differ does not compile. Standard
// calling convention, undecorated names; Booleans are one byte. BSC5P.def
// names the same sixteen for the linker, and the Windows suite checks the
// DLL's export table against the BSC_PLUGIN_EXPORTS list below.
#include <cstdint>
#include <type_traits>

#include "plugin/CallingConvention.h"
#include "plugin/Plugin.h"

// Declares export `name` as a function of type `nameFn`.
#define BSC_DECLARE_EXPORT(name) extern "C" std::remove_pointer_t<name##Fn> name
// Starts the definition of an export declared below.
#define BSC_EXPORT extern "C"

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

// The sixteen names, once, each standing for its type nameFn above: the
// declarations below and a host's table of the exports
// (host/PluginLibrary.h) are made from this list.
#define BSC_PLUGIN_EXPORTS(X)                                                               \
    X(GetCatalogInfo) X(InitCatalog) X(FreeCatalog) X(GetCatalogObject) X(Calculate)       \
    X(DetailCalculate) X(DrawAll) X(DetailBeginDraw) X(DrawObject) X(DetailEndDraw)        \
    X(GetObjectRect) X(GetObjectStrings) X(GetAdvancedInfoStrings) X(AdvancedInfo)         \
    X(SearchObjDialog) X(ShowOptionsDialog)

#define BSC_DECLARE_LISTED_EXPORT(name) BSC_DECLARE_EXPORT(name);
BSC_PLUGIN_EXPORTS(BSC_DECLARE_LISTED_EXPORT)
#undef BSC_DECLARE_LISTED_EXPORT
