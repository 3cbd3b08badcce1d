/*
 * Turns what was typed for a star into its catalogue index. A word of digits is taken as the index
 * itself; a name is first looked up for its HR number, and an HR number is then searched for in
 * the plug-in's catalogue. For example "betelgeuse" gives HR 2061, and the index whose record
 * carries 2061 is returned. The catalogue must be loaded first, because the count and the records
 * come from the plug-in.
 */
#include "host/StarLookup.h"

#include <windows.h>

#include <CLI/CLI.hpp>

#include <cstring>
#include <stdexcept>

#include "host/HostContext.h"
#include "host/StarNamesFile.h"
#include "plugin/HostVocabulary.h"
#include "plugin/PluginExports.h"

namespace {

// Highest number of the Bright Star Catalogue.
constexpr int32_t kHighestHrNumber = 9110;

int32_t StarCount(CommandContext& context) {
    CatalogInfo info = {};
    context.Plugin().GetCatalogInfo()(&info);
    return info.starCount;
}

// A minus sign is allowed so that "-5" is treated as an index and not searched for as a name.
bool IsIndexWord(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789-") == std::string::npos;
}

// The HR number of the "SNAME" record named `name`, caseless in the ANSI
// code page, as the names are stored; 0 when none is.
int32_t HrNumberNamed(const std::string& name) {
    const HostCatalogue* names = TheHostContext().FindCatalogue(kStarNameCatalogue);
    // No catalogue gives the same 0 as no match; FindStarIndex tells the two apart for its
    // message.
    if (!names) return 0;
    // Numbers run from 1 while the bytes start at 0, so record 3 begins at 2 * sizeof record.
    for (int32_t number = 1; number <= names->Count(); ++number) {
        StarNameRecord record;
        std::memcpy(&record, &names->records[size_t(number - 1) * sizeof record], sizeof record);
        // One byte longer than the field and zeroed, so the text is terminated even when a name
        // fills the field.
        char stored[sizeof record.name + 1] = {};
        std::memcpy(stored, record.name, sizeof record.name);
        if (lstrcmpiA(stored, name.c_str()) == 0) return record.hrNumber;
    }
    return 0;
}

// The index of the star with HR number `hrNumber`, read from the loaded
// catalogue's brief records; 0 when it holds none.
int32_t IndexOfHrNumber(CommandContext& context, int32_t hrNumber) {
    auto getCatalogObject = context.Plugin().GetCatalogObject();
    const int32_t count = StarCount(context);
    // A linear scan, one plug-in call per star, that stops at the first match. A record counts
    // only when the call returns more than 0.
    for (int32_t index = 1; index <= count; ++index) {
        CatalogObject object = {};
        object.fullDetail = 0;
        if (getCatalogObject(index, &object, sizeof object) > 0 && object.hrNumber == hrNumber)
            return index;
    }
    return 0;
}

// `what` completes the sentence "no star ... in the catalogue". The range hint is added only for
// numbers outside it: 9500 gets it, while an absent 9000 does not.
int32_t IndexForHrNumber(CommandContext& context, int32_t hrNumber, const std::string& what) {
    const int32_t index = IndexOfHrNumber(context, hrNumber);
    if (index == 0)
        throw std::runtime_error("no star " + what + " in the catalogue" +
                                 (hrNumber < 1 || hrNumber > kHighestHrNumber
                                      ? " (HR numbers run from 1 to " +
                                            std::to_string(kHighestHrNumber) + ")"
                                      : ""));
    return index;
}

}  // namespace

void AddStarChoice(CLI::App& command, StarChoice& choice) {
    command.add_option("STAR", choice.word,
                       "the star: its proper name (Betelgeuse, any case) or its place in the"
                       " catalogue's order, brightest first (1 is Sirius)");
    command.add_option("--hr", choice.hrText, "the star by its HR number, instead of STAR")
        ->type_name("N")
        ->excludes("STAR");
    // Comes last because an option can be named in an exclusion only once it has been added.
    command.get_option("STAR")->excludes("--hr");
}

// Only the index branch heeds checkInput; a name or an HR number without a match throws under
// either setting, since there is no index to pass on.
int32_t FindStarIndex(CommandContext& context, const StarChoice& choice) {
    if (choice.word.empty() && choice.hrText.empty())
        throw UsageError("name a star: STAR (a name or an index) or --hr N");
    if (choice.word.empty()) {
        int32_t hrNumber = 0;
        try {
            hrNumber = IntegerArgument(choice.hrText);
        } catch (const UsageError&) {
            // Replaces the parser's own message with one that names the option.
            throw UsageError("--hr needs a whole number, not " + choice.hrText);
        }
        return IndexForHrNumber(context, hrNumber, "with HR number " + std::to_string(hrNumber));
    }
    if (IsIndexWord(choice.word)) {
        const int32_t index = IntegerArgument(choice.word);
        // Returns before the star count is asked for, so an index such as 0 or -5 reaches the
        // caller unchanged.
        if (!context.rules.checkInput) return index;
        const int32_t count = StarCount(context);
        if (index < 1 || index > count)
            throw std::runtime_error("no star " + choice.word + ": the catalogue's stars are 1 to " +
                                     std::to_string(count) + ", brightest first");
        return index;
    }
    const int32_t hrNumber = HrNumberNamed(choice.word);
    if (hrNumber == 0) {
        // Looked up again only to choose the message: names are present but this one is not among
        // them, or there are no names at all.
        const HostCatalogue* names = TheHostContext().FindCatalogue(kStarNameCatalogue);
        throw std::runtime_error(
            "no star named " + choice.word +
            (names && names->Count() > 0
                 ? " among the host's star names"
                 : std::string(": the host has no star names (") + kStarNamesFileName +
                       " beside Tavorlin.exe, or --star-names PATH)"));
    }
    return IndexForHrNumber(context, hrNumber,
                            choice.word + " (HR " + std::to_string(hrNumber) + ")");
}
