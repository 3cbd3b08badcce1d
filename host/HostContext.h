#pragma once
// What the host's exported services work from. The services are plain C
// functions called by the plug-in, so they reach the host's state through
// this one process-wide object, set up by main before the plug-in loads.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plugin/HostRecords.h"

// A catalogue the host serves to plug-ins by code: fixed-size records,
// numbered from 1, stored back to back.
struct HostCatalogue {
    std::string code;  // at most 5 characters: it fills CatalogInfo's code
    std::string displayName;
    int32_t recordSize = 0;
    std::vector<uint8_t> records;
    // Set: the count GetAnotherCatalogInfo reports instead of the records'
    // (the test driver's hostile hosts); the records served stay the same.
    std::optional<int32_t> reportedCount;

    int32_t Count() const {
        return recordSize > 0 ? int32_t(records.size() / size_t(recordSize)) : 0;
    }
};

struct HostContext {
    std::string versionText;
    std::string iniPath;  // absolute: the profile API searches the Windows folder otherwise
    // Settings given on the command line for this run: read before the file,
    // and what the plug-in saves under them stays here unless `saveSettings`.
    // Keyed by section and key, both in lower case (the file's are caseless).
    std::map<std::pair<std::string, std::string>, std::string> runSettings;
    bool saveSettings = false;
    std::vector<HostCatalogue> catalogues;
    CommonParams commonParams = {};

    // The catalogue with this code, or null.
    const HostCatalogue* FindCatalogue(const char* code) const;
};

HostContext& TheHostContext();

// Russian when the version text ends in "R": the host's own language rule.
bool HostIsRussian(const HostContext& context);

// Gives a setting its value for this run (HostSettings.cpp); with --save it
// is stored in the settings file as well.
void SetRunSetting(const char* section, const char* key, const std::string& value);
