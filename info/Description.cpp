// GetObjectStrings: kind, proper name, designations, coordinates, magnitude
// and parallax, spectrum, B-V and multiplicity of one star.
#include "info/Description.h"

#include <cstring>
#include <string>

#include "catalog/RecordAccess.h"
#include "info/DescriptionText.h"
#include "info/FormatAngle.h"
#include "plugin/HostVocabulary.h"

namespace {

// Blanks are the space and every character below it.
std::string TrimBlanks(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

std::string DropLast(const std::string& text, size_t count) {
    return text.size() > count ? text.substr(0, text.size() - count) : std::string();
}

// A value in hundredths or thousandths written as "%0.2f" / "%0.3f" would
// write value / 10^decimals, with the locale's decimal separator. Integer
// arithmetic gives those digits exactly and never consults the C locale.
std::string FixedPoint(int32_t value, int decimals, char separator) {
    int32_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, size_t(decimals) - fraction.size(), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + separator + fraction;
}

// A character field of the record. A zero byte would end the line early and
// shift every later line, so it is left out.
void AppendField(DescriptionText& text, char c) {
    if (c != 0) text.Append(c);
}

// Looks the star up in the host's "SNAME" catalogue; false when it has no
// name there. The records come in increasing HR order, so the walk stops at
// the star's HR number.
bool FindProperName(Plugin& plugin, int32_t hrNumber, std::string& name) {
    StarNameRecord record = {};
    for (int32_t number = 1;; ++number) {
        if (plugin.host.GetAnotherCatalogObject(kStarNameCatalogue, number, &record,
                                                sizeof record) <= 0)
            return false;
        if (record.hrNumber >= hrNumber) break;
    }
    if (record.hrNumber != hrNumber) return false;
    name = std::string(SlotText(record.name));
    return true;
}

// The star's "CNAME" record. When the host delivers none (whatever it may
// have written), the record is empty and the star shows no constellation.
ConstellationRecord FetchConstellation(Plugin& plugin, uint8_t constellation) {
    ConstellationRecord record = {};
    if (plugin.host.GetAnotherCatalogObject(kConstellationCatalogue, constellation, &record,
                                            sizeof record) <= 0)
        record = ConstellationRecord{};
    return record;
}

// A second designation such as "R Leo" that names the star in its own
// constellation (its last three characters are the constellation's
// abbreviation) is a letter designation; "V640 Cas" style numbers never are.
bool IsLetterDesignation(const std::string& designation, const std::string& constellationCode) {
    if (designation.empty() || designation[0] == 'V') return false;
    const std::string lastThree =
        designation.size() > 3 ? designation.substr(designation.size() - 3) : designation;
    return TrimBlanks(lastThree) == constellationCode.substr(0, 3);
}

void AppendDesignationLine(DescriptionText& text, const CatalogObject& object,
                           const ConstellationRecord& constellation) {
    const std::string variable =
        std::string(SlotText(object.variableDesignation));
    const std::string code = std::string(SlotText(constellation.code));
    const std::string hr = "HR " + std::to_string(object.hrNumber);

    enum class Main { bayer, letter, flamsteed, hr };
    Main main = Main::hr;
    if (object.bayerLetter != 0) main = Main::bayer;
    else if (IsLetterDesignation(variable, code)) main = Main::letter;
    else if (object.flamsteedNumber != 0) main = Main::flamsteed;

    switch (main) {
    case Main::bayer:
        text.Append(kCodeSymbolFont);
        text.Append(object.bayerLetter);
        if (object.bayerIndex != ' ') {
            text.Append(kCodeNormal);
            text.Append(kCodeSuperscriptBegin);
            AppendField(text, object.bayerIndex);
            text.Append(kCodeSuperscriptEnd);
        }
        break;
    case Main::letter:
        text.Append(kCodeNormal);
        text.Append(TrimBlanks(DropLast(variable, 4)));
        break;
    case Main::flamsteed:
        text.Append(kCodeNormal);
        text.Append(std::to_string(object.flamsteedNumber));
        break;
    case Main::hr:
        text.Append(kCodeNormal);
        text.Append(hr);
        break;
    }

    text.Append("  ");
    text.Append(kCodeNormal);
    text.Append(std::string(SlotText(constellation.name)));

    std::string others;
    if (object.flamsteedNumber != 0 && main != Main::flamsteed)
        others += std::to_string(object.flamsteedNumber) + ";  ";
    if (!variable.empty() && main != Main::letter) others += variable + ";  ";
    if (main != Main::hr) others += hr + ";  ";
    if (!others.empty()) {
        text.Append(kCodeNormal);
        text.Append("  (");
        text.Append(DropLast(others, 3));
        text.Append(")");
    }
    text.EndLine();
}

void AppendCoordinateLine(DescriptionText& text, const CatalogObject& object,
                          const PluginTexts& texts) {
    text.Append(kCodeSymbolFont);
    text.Append("a");
    text.Append(kCodeNormal);
    text.Append(": ");
    text.Append(FormatAngle(object.ra / 15, AngleStyle::hours, texts));
    text.Append("   ");
    text.Append(kCodeSymbolFont);
    text.Append("d");
    text.Append(kCodeNormal);
    text.Append(": ");
    text.Append(FormatAngle(object.dec, AngleStyle::degrees, texts));
    text.EndLine();
}

// The parallax text carries the place of its number as "%0.3f"; the number is
// put in there rather than handing a resource text to printf as its format.
std::string ParallaxText(const char* pattern, int16_t parallaxMas, char separator) {
    std::string text = pattern;
    const std::string placeholder = "%0.3f";
    const size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), FixedPoint(parallaxMas, 3, separator));
    return text;
}

void AppendMagnitudeLine(DescriptionText& text, const CatalogObject& object, const Plugin& plugin) {
    text.Append(kCodeNormal);
    text.Append("V: ");
    text.Append(FixedPoint(object.magnitude, 2, plugin.decimalSeparator));
    AppendField(text, object.magnitudeNote);
    text.Append(kCodeSuperscriptBegin);
    text.Append("m");
    text.Append(kCodeSuperscriptEnd);
    if (object.parallaxMas != 0)
        text.Append(ParallaxText(plugin.texts.Get(textParallaxFormat), object.parallaxMas,
                                 plugin.decimalSeparator));
    text.EndLine();
}

// Every optional item of this line ends in a three-character separator; the
// separator of the last item is dropped.
void AppendSpectrumLine(DescriptionText& text, const CatalogObject& object, const Plugin& plugin) {
    const std::string spectrum = std::string(SlotText(object.spectrum));
    if (!spectrum.empty()) {
        text.Append(kCodeNormal);
        text.Append(plugin.texts.Get(textSpectrum));
        text.Append(spectrum);
    }

    std::string items;
    if (object.colourIndex > kNoColourIndex) {
        items += kCodeNormal;
        items += ";  B-V: ";
        items += FixedPoint(object.colourIndex, 2, plugin.decimalSeparator);
        if (object.colourIndexNote != 0) items += object.colourIndexNote;
        items += kCodeSuperscriptBegin;
        items += "m   ";
        items += kCodeSuperscriptEnd;
    }
    if (object.binary != 0) items += plugin.texts.Get(textBinary);
    if (object.spectroscopicBinary != 0) items += plugin.texts.Get(textSpectroscopicBinary);

    text.Append(kCodeNormal);
    text.Append(DropLast(items, 3));
    text.EndLine();
}

}  // namespace

int32_t GetObjectStrings(Plugin& plugin, const StarTable& table, const ChartState& chart,
                         int32_t index, char* buffer, int32_t size) {
    if (!table.Contains(index) || chart.commonParams.catalogShown == 0) return 0;

    CatalogObject object = {};
    object.fullDetail = 1;
    if (GetCatalogObject(plugin, table, index, &object, kCatalogObjectSize) <= 0) return 0;
    const ConstellationRecord constellation = FetchConstellation(plugin, object.constellation);

    const PluginTexts& texts = plugin.texts;
    DescriptionText text;
    text.Append(kCodeNormal);
    text.Append(texts.Get(textStar));
    text.EndLine();

    std::string properName;
    if (FindProperName(plugin, object.hrNumber, properName)) {
        text.Append(kCodeNormal);
        text.Append(properName);
        text.EndLine();
    }

    AppendDesignationLine(text, object, constellation);
    text.Append(kCodeNormal);
    text.Append(texts.Get(textEquatorialCoordinates));
    text.EndLine();
    AppendCoordinateLine(text, object, texts);
    AppendMagnitudeLine(text, object, plugin);
    AppendSpectrumLine(text, object, plugin);

    const int32_t lines = text.Finish();
    if (!buffer || size < 0 || text.Length() > size_t(size)) return 0;
    std::memcpy(buffer, text.Data(), text.Length());
    return lines;
}
