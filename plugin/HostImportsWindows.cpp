// The host-service interface on Windows: each call goes to the function that
// Tavorlin.exe exports. GetDrawDeviceBitDepth is optional and looked up by
// name in the host module at start-up.
#include <windows.h>

#include "plugin/HostExports.h"
#include "plugin/HostServices.h"
#include "plugin/HostVocabulary.h"

namespace {

class HostImports : public HostServices {
public:
    HostImports() {
        HMODULE host = GetModuleHandleA(kHostModuleName);
        if (host)
            bitDepth_ = reinterpret_cast<GetDrawDeviceBitDepthFn>(
                reinterpret_cast<void*>(GetProcAddress(host, kOptionalBitDepthService)));
    }

    int32_t GetTavorlinVersion(char* buffer, int32_t capacity) override {
        return ::GetTavorlinVersion(buffer, capacity);
    }
    void GetCommonParameters(CommonParams* params) override { ::GetCommonParameters(params); }
    int32_t RestoreIniString(const char* section, const char* key, const char* defaultValue,
                             char* buffer, int32_t capacity) override {
        return ::RestoreIniString(section, key, defaultValue, buffer, capacity);
    }
    void SaveIniString(const char* section, const char* key, const char* value) override {
        ::SaveIniString(section, key, value);
    }
    bool GetAnotherCatalogInfo(const char* code, CatalogInfo* info) override {
        return ::GetAnotherCatalogInfo(code, info);
    }
    int32_t GetAnotherCatalogObject(const char* code, int32_t number, void* buffer,
                                    int32_t size) override {
        return ::GetAnotherCatalogObject(code, number, buffer, size);
    }
    bool RaDecToXY(double ra, double dec, int32_t* x, int32_t* y) override {
        return ::RaDecToXY(ra, dec, x, y);
    }
    bool QuickRaDecToXY(int32_t ra, int32_t dec, int32_t* x, int32_t* y) override {
        return ::QuickRaDecToXY(ra, dec, x, y);
    }
    void GetSymbolSize(int32_t code, int32_t* width, int32_t* height) override {
        ::GetSymbolSize(code, width, height);
    }
    void DrawSymbol(int32_t code, int32_t x, int32_t y, int32_t colour) override {
        ::DrawSymbol(code, x, y, colour);
    }
    void SetDrawColor(int32_t slot, int32_t colour) override { ::SetDrawColor(slot, colour); }
    int32_t DrawString(const char* text, int32_t x, int32_t y, int32_t mode) override {
        return ::DrawString(text, x, y, mode);
    }
    void ShowRiseSettDialog(double altitude, double value,
                            RiseSetPositionCallbackFn callback) override {
        ::ShowRiseSettDialog(altitude, value, callback);
    }
    bool HasDrawDeviceBitDepth() override { return bitDepth_ != nullptr; }
    int32_t GetDrawDeviceBitDepth() override { return bitDepth_ ? bitDepth_() : 0; }

private:
    GetDrawDeviceBitDepthFn bitDepth_ = nullptr;
};

}  // namespace

HostServices& HostImportsInstance() {
    static HostImports host;
    return host;
}
