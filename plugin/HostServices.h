#pragma once
// The services of the host executable, as the plug-in's core sees them.
// In the DLL each call goes straight to the function that Tavorlin.exe
// exports (HostImportsWindows.cpp); natively, tests and benchmarks plug in fakes.
#include <cstdint>

#include "plugin/CallingConvention.h"
#include "plugin/HostRecords.h"

// The host's rising/setting dialog asks for the star's position through this:
// 8 bytes the plug-in ignores, then the addresses of RA and Dec (degrees).
using RiseSetPositionCallbackFn = void(BSC_STDCALL*)(double ignored, double* raDegrees,
                                                     double* decDegrees);

class HostServices {
public:
    virtual ~HostServices() = default;

    // Writes the version text (at most `capacity` characters and a zero),
    // returns its length.
    virtual int32_t GetTavorlinVersion(char* buffer, int32_t capacity) = 0;
    virtual void GetCommonParameters(CommonParams* params) = 0;
    // Writes the stored value or `defaultValue`, returns its length.
    virtual int32_t RestoreIniString(const char* section, const char* key,
                                     const char* defaultValue, char* buffer,
                                     int32_t capacity) = 0;
    virtual void SaveIniString(const char* section, const char* key, const char* value) = 0;
    virtual bool GetAnotherCatalogInfo(const char* catalogCode, CatalogInfo* info) = 0;
    // Above 0: object `number` (from 1) was written into `buffer`.
    virtual int32_t GetAnotherCatalogObject(const char* catalogCode, int32_t number,
                                            void* buffer, int32_t size) = 0;
    virtual bool RaDecToXY(double raDegrees, double decDegrees, int32_t* x, int32_t* y) = 0;
    virtual bool QuickRaDecToXY(int32_t raArcmin, int32_t decArcmin, int32_t* x,
                                int32_t* y) = 0;
    virtual void GetSymbolSize(int32_t sizeCode, int32_t* width, int32_t* height) = 0;
    virtual void DrawSymbol(int32_t sizeCode, int32_t x, int32_t y, int32_t colour) = 0;
    virtual void SetDrawColor(int32_t slot, int32_t colour) = 0;
    // Mode 1 draws at (x, y); mode 0 only measures. Returns the width in pixels.
    virtual int32_t DrawString(const char* text, int32_t x, int32_t y, int32_t mode) = 0;
    virtual void ShowRiseSettDialog(double altitudeDegrees, double riseSetValue,
                                    RiseSetPositionCallbackFn callback) = 0;
    // The optional service: false when the host does not export it.
    virtual bool HasDrawDeviceBitDepth() = 0;
    virtual int32_t GetDrawDeviceBitDepth() = 0;
};

// The DLL's implementation, which calls Tavorlin.exe's exports (Windows only).
HostServices& HostImportsInstance();
