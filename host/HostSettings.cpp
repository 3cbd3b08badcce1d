// The host's version text, its settings file and its chart parameters.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "host/AnsiText.h"
#include "host/HostContext.h"
#include "host/HostFiles.h"
#include "plugin/HostExports.h"

namespace {

// Gives section and key names one spelling for the lookup, since the profile API ignores their
// case. The cast matters: tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The settings file through the wide profile functions (its path is UTF-8,
// the plug-in's sections, keys and values are in the ANSI code page), with
// what the ANSI functions do around them.
std::wstring Wide(const char* ansi) { return AnsiToWide(ansi ? ansi : ""); }

void WriteProfileValue(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                               WidePath(TheHostContext().iniPath).c_str());
}

// As GetPrivateProfileStringA: at most `capacity` bytes, then a zero.
int32_t ReadProfileValue(const char* section, const char* key, const char* defaultValue,
                         char* buffer, int32_t capacity) {
    const DWORD size = DWORD(capacity) + 1;
    std::vector<wchar_t> wide(size);
    const DWORD length =
        GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(),
                                 Wide(defaultValue).c_str(), wide.data(), size,
                                 WidePath(TheHostContext().iniPath).c_str());
    int written = 0;
    if (length > 0) {
        written = WideCharToMultiByte(CP_ACP, 0, wide.data(), int(length), buffer, capacity,
                                      nullptr, nullptr);
        if (written == 0) written = capacity;
    }
    buffer[written] = '\0';
    return written;
}

// The run's own value of a setting, or null.
std::string* RunSetting(const char* section, const char* key) {
    // The pointer leads into the map itself, so SaveIniString can change the value in place.
    auto& settings = TheHostContext().runSettings;
    const auto found = settings.find({Lower(section), Lower(key)});
    return found == settings.end() ? nullptr : &found->second;
}

}  // namespace

void SetRunSetting(const char* section, const char* key, const std::string& value) {
    HostContext& context = TheHostContext();
    context.runSettings[{Lower(section), Lower(key)}] = value;
    if (context.saveSettings) WriteProfileValue(section, key, value.c_str());
}

BSC_HOST_API int32_t BSC_STDCALL GetTavorlinVersion(char* buffer, int32_t capacity) {
    // The capacity does not count the terminator: the buffer must hold capacity + 1 bytes. With
    // capacity 3, "5.10" is copied as "5.1" plus the zero, and 3 is returned.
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
    if (const std::string* value = RunSetting(section, key)) {
        // As the profile API does: cut to the capacity, always terminated.
        const int32_t length = std::min<int32_t>(int32_t(value->size()), capacity);
        std::memcpy(buffer, value->data(), size_t(length));
        buffer[length] = '\0';
        return length;
    }
    return ReadProfileValue(section, key, defaultValue, buffer, capacity);
}

BSC_HOST_API void BSC_STDCALL SaveIniString(const char* section, const char* key,
                                            const char* value) {
    if (!section || !key) return;
    if (std::string* runValue = RunSetting(section, key)) {
        *runValue = value ? value : "";
        if (!TheHostContext().saveSettings) return;
    }
    WriteProfileValue(section, key, value);
}
