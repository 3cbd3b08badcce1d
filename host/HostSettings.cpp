// The host's version text, its settings file and its chart parameters.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/HostContext.h"
#include "plugin/HostExports.h"

namespace {

// Gives section and key names one spelling for the lookup, since the profile API ignores their
// case. The cast matters: tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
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
    // The run's value is set whether or not it is saved; the file gets the names in the caller's
    // spelling.
    context.runSettings[{Lower(section), Lower(key)}] = value;
    if (context.saveSettings)
        WritePrivateProfileStringA(section, key, value.c_str(), context.iniPath.c_str());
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
    // A value given for this run hides the one in the file.
    if (const std::string* value = RunSetting(section, key)) {
        // As the profile API does: cut to the capacity, always terminated.
        const int32_t length = std::min<int32_t>(int32_t(value->size()), capacity);
        std::memcpy(buffer, value->data(), size_t(length));
        buffer[length] = '\0';
        return length;
    }
    // The API's size includes the terminator, hence the + 1; its result leaves it out, as in the
    // branch above.
    return int32_t(GetPrivateProfileStringA(section, key, defaultValue ? defaultValue : "",
                                            buffer, DWORD(capacity) + 1,
                                            TheHostContext().iniPath.c_str()));
}

BSC_HOST_API void BSC_STDCALL SaveIniString(const char* section, const char* key,
                                            const char* value) {
    if (!section || !key) return;
    // A setting given for this run takes the new value in memory, so later reads see it, and
    // reaches the file only when saving is on. Other settings go straight to the file.
    if (std::string* runValue = RunSetting(section, key)) {
        *runValue = value ? value : "";
        if (!TheHostContext().saveSettings) return;
    }
    // A null value is written as empty text, because the profile API would delete the key on null.
    WritePrivateProfileStringA(section, key, value ? value : "",
                               TheHostContext().iniPath.c_str());
}
