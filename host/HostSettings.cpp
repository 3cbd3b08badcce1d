// The host's version text, its settings file and its chart parameters.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "host/HostContext.h"
#include "plugin/HostExports.h"

BSC_HOST_API int32_t BSC_STDCALL GetTavorlinVersion(char* buffer, int32_t capacity) {
    if (!buffer || capacity < 0) return 0;
    const std::string& text = TheHostContext().versionText;
    const int32_t length = std::min<int32_t>(int32_t(text.size()), capacity);
    std::memcpy(buffer, text.data(), size_t(length));
    buffer[length] = '\0';
    return length;
}

BSC_HOST_API void BSC_STDCALL GetCommonParameters(CommonParams* params) {
    if (params) std::memcpy(params, &TheHostContext().commonParams, sizeof(CommonParams));
}

BSC_HOST_API int32_t BSC_STDCALL RestoreIniString(const char* section, const char* key,
                                                  const char* defaultValue, char* buffer,
                                                  int32_t capacity) {
    if (!buffer || capacity < 0) return 0;
    // A null section or key would make the profile API list names instead.
    if (!section || !key) {
        buffer[0] = '\0';
        return 0;
    }
    return int32_t(GetPrivateProfileStringA(section, key, defaultValue ? defaultValue : "",
                                            buffer, DWORD(capacity) + 1,
                                            TheHostContext().iniPath.c_str()));
}

BSC_HOST_API void BSC_STDCALL SaveIniString(const char* section, const char* key,
                                            const char* value) {
    if (!section || !key) return;
    WritePrivateProfileStringA(section, key, value ? value : "",
                               TheHostContext().iniPath.c_str());
}
