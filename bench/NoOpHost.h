/*
 * Nothing here draws, logs or keeps what it is passed, so a timed pass pays little beyond the
 * virtual calls themselves. A benchmark fills the two public fields first, and later calls copy
 * their answers out of them. The remaining answers are constants or the caller's own coordinates
 * handed back.
 */
#pragma once
// A host whose services do nothing but answer, for benchmarks that measure the
// plug-in's own cost: every position lands on the chart, every symbol is 9 x 9
// pixels, every label 30 pixels wide; "SNAME" serves `starNames`.
#include <cstring>
#include <vector>

#include "plugin/HostServices.h"

class NoOpHost : public HostServices {
public:
    // All zero until the benchmark sets it; a change shows from the next GetCommonParameters call.
    CommonParams params = {};
    std::vector<StarNameRecord> starNames;

    int32_t GetTavorlinVersion(char* buffer, int32_t) override {
        // Five bytes take in the closing zero, while the returned length of 4 leaves it out.
        std::memcpy(buffer, "5.10", 5);
        return 4;
    }
    void GetCommonParameters(CommonParams* out) override { *out = params; }
    int32_t RestoreIniString(const char*, const char*, const char*, char* buffer,
                             int32_t) override {
        // The default passed in is ignored: InitCatalog gets length 0, not "0", and so leaves star
        // colours on.
        buffer[0] = 0;
        return 0;
    }
    void SaveIniString(const char*, const char*, const char*) override {}
    bool GetAnotherCatalogInfo(const char*, CatalogInfo*) override { return false; }
    int32_t GetAnotherCatalogObject(const char*, int32_t number, void* buffer,
                                    int32_t size) override {
        // Numbers count from 1, so number 1 reads starNames[0], and 0 or one past the end gives 0.
        if (number < 1 || number > int32_t(starNames.size()) || size < 34) return 0;
        std::memcpy(buffer, &starNames[size_t(number) - 1], sizeof(StarNameRecord));
        return 34;
    }
    bool RaDecToXY(double ra, double dec, int32_t* x, int32_t* y) override {
        *x = int32_t(ra);
        *y = int32_t(dec);
        return true;
    }
    bool QuickRaDecToXY(int32_t ra, int32_t dec, int32_t* x, int32_t* y) override {
        *x = ra;
        *y = dec;
        return true;
    }
    void GetSymbolSize(int32_t, int32_t* width, int32_t* height) override {
        *width = 9;
        *height = 9;
    }
    void DrawSymbol(int32_t, int32_t, int32_t, int32_t) override {}
    void SetDrawColor(int32_t, int32_t) override {}
    int32_t DrawString(const char*, int32_t, int32_t, int32_t) override { return 30; }
    void ShowRiseSettDialog(double, double, RiseSetPositionCallbackFn) override {}
    bool HasDrawDeviceBitDepth() override { return true; }
    int32_t GetDrawDeviceBitDepth() override { return 24; }
};
