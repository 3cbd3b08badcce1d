/*
 * Stands in for the host by answering service calls from plain members that a test can change at
 * any time. A recorded service first runs the onService hook through Enter, then adds its line
 * through Record, and only then answers, so calls made by the hook are listed before the service
 * that triggered it. HasDrawDeviceBitDepth skips both steps. Catalogue records are numbered from 1
 * and copied out as raw bytes by Deliver, and settings saved through SaveIniString are found again
 * by RestoreIniString. The free functions at the end build zero-filled records for the two
 * catalogues.
 */
#pragma once
// A recording fake of the host's services for the core's tests. Each service
// writes a line to `calls` ("DrawSymbol 3 10 20 65535") so a test can check
// what the plug-in asked for and in which order; behaviour is set through the
// public members and the std::function hooks.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/HostServices.h"

// `text` into a zero-filled field, cut to leave its last byte zero.
template <size_t N>
void CopyIntoField(char (&field)[N], const char* text) {
    // The terminator is not copied, so the field must be zero before the call; the callers here
    // clear their records first. Text that is too long is cut silently: a field of 4 bytes keeps
    // "abc" of "abcdef".
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

class FakeHost : public HostServices {
public:
    // Above 5, so together with hasBitDepthService the colour depth comes from bitDepth unless a
    // test changes one of them.
    std::string versionText = "5.10";
    CommonParams params = {};
    std::map<std::string, std::string> ini;  // "section/key" -> value
    std::vector<ConstellationRecord> constellations;  // "CNAME"; empty: none
    bool hasConstellationCatalogue = true;
    // Lets the reported count disagree with the records that can really be fetched.
    std::optional<int32_t> constellationCountOverride;  // set: the count "CNAME" reports
    // Record numbers start at 1, so the default of 0 withholds nothing.
    int32_t missingConstellation = 0;         // > 0: this record is not delivered
    std::vector<StarNameRecord> starNames;  // "SNAME"
    // "SNAME" record number -> the result given for it instead; the record,
    // if there is one, is written all the same.
    std::map<int32_t, int32_t> starNameResults;
    bool hasBitDepthService = true;
    int32_t bitDepth = 24;
    int32_t symbolWidth = 8, symbolHeight = 8;
    // Projection: by default every position lands on the chart at (ra, dec).
    std::function<bool(int32_t, int32_t, int32_t*, int32_t*)> quickProject =
        [](int32_t ra, int32_t dec, int32_t* x, int32_t* y) { *x = ra; *y = dec; return true; };
    // The conversion to int32_t drops the fraction: 10.9 becomes 10 and -0.5 becomes 0.
    std::function<bool(double, double, int32_t*, int32_t*)> project =
        [](double ra, double dec, int32_t* x, int32_t* y) {
            *x = int32_t(ra);
            *y = int32_t(dec);
            return true;
        };
    // Six pixels a character, so "Ab" measures 12.
    std::function<int32_t(const char*)> measure = [](const char* text) {
        return int32_t(std::strlen(text)) * 6;
    };
    // Empty by default: the dialog call is then recorded and returns without using the callback.
    std::function<void(double, double, RiseSetPositionCallbackFn)> riseSetDialog;
    std::vector<std::string> calls;
    // Switching this off stops the list from growing, but services still answer and onService
    // still runs.
    bool recordCalls = true;
    // Called with the service's name as each service is entered, before it
    // answers: a host that calls back into the plug-in from its services.
    std::function<void(const char* service)> onService;

    int32_t GetTavorlinVersion(char* buffer, int32_t capacity) override {
        Enter("GetTavorlinVersion");
        Record("GetTavorlinVersion " + std::to_string(capacity));
        const int32_t n = std::min<int32_t>(int32_t(versionText.size()), capacity);
        std::memcpy(buffer, versionText.data(), size_t(n));
        buffer[n] = 0;
        return n;
    }
    void GetCommonParameters(CommonParams* out) override {
        Enter("GetCommonParameters");
        Record("GetCommonParameters");
        *out = params;
    }
    // An absent key gives the default, while a key stored with empty text gives the empty text.
    // One byte is kept for the terminator, so capacity must be at least 1: with 4, "hello" is
    // returned as "hel" and the result is 3.
    int32_t RestoreIniString(const char* section, const char* key, const char* defaultValue,
                             char* buffer, int32_t capacity) override {
        Enter("RestoreIniString");
        Record(std::string("RestoreIniString ") + section + " " + key + " " + defaultValue + " " +
               std::to_string(capacity));
        auto found = ini.find(std::string(section) + "/" + key);
        const std::string value = found == ini.end() ? defaultValue : found->second;
        const int32_t n = std::min<int32_t>(int32_t(value.size()), capacity - 1);
        std::memcpy(buffer, value.data(), size_t(n));
        buffer[n] = 0;
        return n;
    }
    void SaveIniString(const char* section, const char* key, const char* value) override {
        Enter("SaveIniString");
        Record(std::string("SaveIniString ") + section + " " + key + " " + value);
        // Replaces an earlier value, so the next RestoreIniString with this section and key reads
        // the new one.
        ini[std::string(section) + "/" + key] = value;
    }
    bool GetAnotherCatalogInfo(const char* code, CatalogInfo* info) override {
        Enter("GetAnotherCatalogInfo");
        Record(std::string("GetAnotherCatalogInfo ") + code);
        // The structure is cleared and given its code before the code is looked at, so a refused
        // catalogue also leaves it changed, with a star count of 0.
        std::memset(info, 0, sizeof *info);
        CopyIntoField(info->catalogCode, code);
        if (std::strcmp(code, "CNAME") == 0 && hasConstellationCatalogue) {
            info->starCount = constellationCountOverride.value_or(int32_t(constellations.size()));
            return true;
        }
        if (std::strcmp(code, "SNAME") == 0) {
            info->starCount = int32_t(starNames.size());
            return true;
        }
        return false;
    }
    // Returns the number of bytes copied, or 0 for an unknown catalogue, a withheld record or one
    // that Deliver refuses.
    int32_t GetAnotherCatalogObject(const char* code, int32_t number, void* buffer,
                                    int32_t size) override {
        Enter("GetAnotherCatalogObject");
        Record(std::string("GetAnotherCatalogObject ") + code + " " + std::to_string(number) +
               " " + std::to_string(size));
        if (std::strcmp(code, "CNAME") == 0 && hasConstellationCatalogue)
            return number == missingConstellation ? 0
                                                  : Deliver(constellations, number, buffer, size);
        if (std::strcmp(code, "SNAME") == 0) {
            // Delivered before the override is looked up, so a test can pair a filled buffer with
            // a result that reports something else.
            const int32_t delivered = Deliver(starNames, number, buffer, size);
            const auto answer = starNameResults.find(number);
            return answer == starNameResults.end() ? delivered : answer->second;
        }
        return 0;
    }
    bool RaDecToXY(double ra, double dec, int32_t* x, int32_t* y) override {
        Enter("RaDecToXY");
        char line[96];
        // Nine significant digits hide the rounding noise of doubles, so a test can expect "10.01"
        // as text.
        std::snprintf(line, sizeof line, "RaDecToXY %.9g %.9g", ra, dec);
        Record(line);
        return project(ra, dec, x, y);
    }
    bool QuickRaDecToXY(int32_t ra, int32_t dec, int32_t* x, int32_t* y) override {
        Enter("QuickRaDecToXY");
        Record("QuickRaDecToXY " + std::to_string(ra) + " " + std::to_string(dec));
        return quickProject(ra, dec, x, y);
    }
    void GetSymbolSize(int32_t code, int32_t* width, int32_t* height) override {
        Enter("GetSymbolSize");
        Record("GetSymbolSize " + std::to_string(code));
        *width = symbolWidth;
        *height = symbolHeight;
    }
    void DrawSymbol(int32_t code, int32_t x, int32_t y, int32_t colour) override {
        Enter("DrawSymbol");
        Record("DrawSymbol " + std::to_string(code) + " " + std::to_string(x) + " " +
               std::to_string(y) + " " + std::to_string(colour));
    }
    void SetDrawColor(int32_t slot, int32_t colour) override {
        Enter("SetDrawColor");
        Record("SetDrawColor " + std::to_string(slot) + " " + std::to_string(colour));
    }
    int32_t DrawString(const char* text, int32_t x, int32_t y, int32_t mode) override {
        Enter("DrawString");
        Record("DrawString " + std::string(text) + " " + std::to_string(x) + " " +
               std::to_string(y) + " " + std::to_string(mode));
        // The result is the text width from the measure hook; position and mode are recorded but
        // do not affect it.
        return measure(text);
    }
    void ShowRiseSettDialog(double altitude, double value,
                            RiseSetPositionCallbackFn callback) override {
        Enter("ShowRiseSettDialog");
        char line[96];
        // Seventeen significant digits identify a double exactly, so 0.1 is recorded as
        // 0.10000000000000001.
        std::snprintf(line, sizeof line, "ShowRiseSettDialog %.17g %.17g", altitude, value);
        Record(line);
        // The hook runs inside the service, after the line is recorded, so whatever the callback
        // asks of the host is listed after the dialog.
        if (riseSetDialog) riseSetDialog(altitude, value, callback);
    }
    // Leaves no line in calls, so a test that compares the whole list need not expect it.
    bool HasDrawDeviceBitDepth() override { return hasBitDepthService; }
    int32_t GetDrawDeviceBitDepth() override {
        Enter("GetDrawDeviceBitDepth");
        Record("GetDrawDeviceBitDepth");
        return bitDepth;
    }

    // Calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        // Matches plain text, not whole words: "DrawS" finds both DrawSymbol and DrawString, and
        // "DrawSymbol 1" also finds code 10.
        std::vector<std::string> found;
        for (const auto& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
        return found;
    }

private:
    void Enter(const char* service) {
        // Calling an empty std::function would throw, hence the check. Services called from within
        // the hook run it again, so a hook that calls back has to end its own recursion.
        if (onService) onService(service);
    }
    void Record(const std::string& line) {
        if (recordCalls) calls.push_back(line);
    }
    // Inside this template Record names the record type and hides the member function. The bytes
    // are copied with memcpy, so the type must be trivially copyable.
    template <typename Record>
    static int32_t Deliver(const std::vector<Record>& records, int32_t number, void* buffer,
                           int32_t size) {
        // Number 1 is records[0]; 0, negative numbers and those past the end are refused. A buffer
        // that is too small gets nothing rather than a part, and in a larger one the bytes behind
        // the record stay as they were.
        if (number < 1 || number > int32_t(records.size()) || size < int32_t(sizeof(Record)))
            return 0;
        std::memcpy(buffer, &records[size_t(number) - 1], sizeof(Record));
        return int32_t(sizeof(Record));
    }
};

inline ConstellationRecord MakeConstellation(const char* name, const char* code) {
    // The zero fill is what terminates the texts that CopyIntoField writes below.
    ConstellationRecord record = {};
    CopyIntoField(record.name, name);
    CopyIntoField(record.code, code);
    return record;
}

inline StarNameRecord MakeStarName(int32_t hr, const char* name) {
    StarNameRecord record = {};
    record.hrNumber = hr;
    CopyIntoField(record.name, name);
    return record;
}
