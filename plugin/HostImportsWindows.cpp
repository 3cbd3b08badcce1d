// The host-service interface on Windows: each call goes to the function that
// Tavorlin.exe exports. GetDrawDeviceBitDepth is optional and looked up by
// name in the host module at start-up. Every call runs under the host's own
// floating-point setting.
#include <windows.h>

#include "plugin/HostCall.h"
#include "plugin/HostExports.h"
#include "plugin/HostServices.h"
#include "plugin/HostVocabulary.h"

namespace {

// Each method forwards its arguments unchanged to the host function of the same name. The leading
// :: is needed because inside the class the bare name would find the method itself instead of the
// imported function.
class HostImports : public HostServices {
public:
    HostImports() {
        // GetModuleHandleA adds no reference to the module, so there is nothing to release. It
        // gives null when no module of that name is in the process, and bitDepth_ then stays null.
        HMODULE host = GetModuleHandleA(kHostModuleName);
        if (host)
            bitDepth_ = reinterpret_cast<GetDrawDeviceBitDepthFn>(
                reinterpret_cast<void*>(GetProcAddress(host, kOptionalBitDepthService)));
    }

    int32_t GetTavorlinVersion(char* buffer, int32_t capacity) override {
        return CallHost(::GetTavorlinVersion, buffer, capacity);
    }
    void GetCommonParameters(CommonParams* params) override {
        CallHost(::GetCommonParameters, params);
    }
    int32_t RestoreIniString(const char* section, const char* key, const char* defaultValue,
                             char* buffer, int32_t capacity) override {
        return CallHost(::RestoreIniString, section, key, defaultValue, buffer, capacity);
    }
    void SaveIniString(const char* section, const char* key, const char* value) override {
        CallHost(::SaveIniString, section, key, value);
    }
    bool GetAnotherCatalogInfo(const char* code, CatalogInfo* info) override {
        return CallHost(::GetAnotherCatalogInfo, code, info);
    }
    // The host's result comes back unchanged; FindProperName and FetchConstellation take zero or
    // less as no record.
    int32_t GetAnotherCatalogObject(const char* code, int32_t number, void* buffer,
                                    int32_t size) override {
        return CallHost(::GetAnotherCatalogObject, code, number, buffer, size);
    }
    bool RaDecToXY(double ra, double dec, int32_t* x, int32_t* y) override {
        return CallHost(::RaDecToXY, ra, dec, x, y);
    }
    bool QuickRaDecToXY(int32_t ra, int32_t dec, int32_t* x, int32_t* y) override {
        return CallHost(::QuickRaDecToXY, ra, dec, x, y);
    }
    void GetSymbolSize(int32_t code, int32_t* width, int32_t* height) override {
        CallHost(::GetSymbolSize, code, width, height);
    }
    void DrawSymbol(int32_t code, int32_t x, int32_t y, int32_t colour) override {
        CallHost(::DrawSymbol, code, x, y, colour);
    }
    void SetDrawColor(int32_t slot, int32_t colour) override {
        CallHost(::SetDrawColor, slot, colour);
    }
    int32_t DrawString(const char* text, int32_t x, int32_t y, int32_t mode) override {
        return CallHost(::DrawString, text, x, y, mode);
    }
    // The host may run callback before this call returns. A PluginFloatingPoint made in the
    // callback nests inside the current entry and puts the host's setting back when it ends, so
    // the dialog continues under its own setting.
    void ShowRiseSettDialog(double altitude, double value,
                            RiseSetPositionCallbackFn callback) override {
        CallHost(::ShowRiseSettDialog, altitude, value, callback);
    }
    bool HasDrawDeviceBitDepth() override { return bitDepth_ != nullptr; }
    int32_t GetDrawDeviceBitDepth() override {
        // Without the service the answer is 0 and no call is made through the null pointer;
        // HasDrawDeviceBitDepth tells this case apart.
        if (!bitDepth_) return 0;
        return CallHost(bitDepth_);
    }

private:
    // Set only in the constructor; null means the host lacks the service.
    GetDrawDeviceBitDepthFn bitDepth_ = nullptr;
};

}  // namespace

HostServices& HostImportsInstance() {
    // Built on the first call, which DllMain makes while constructing the Plugin, so the lookup of
    // the optional service happens once.
    static HostImports host;
    return host;
}
