// The angle formatter of the star description: rounding, carries, signs and
// the localised hour units.
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "FakeHost.h"
#include "FakePlatform.h"
#include "PluginParts.h"
#include "TestTexts.h"
#include "info/FormatAngle.h"
#include "plugin/Plugin.h"

namespace {

// Runs the plug-in's start against a fake host and hands back the texts it chose. The version text
// is what picks the language: "5.10R" gives the Russian units, "5.10" the English ones. The result
// is returned by value because the parts it is read from end with this function.
PluginTexts StartedTexts(bool russian) {
    PluginParts parts;
    parts.host.versionText = russian ? "5.10R" : "5.10";
    StartPlugin(parts.plugin, TestStringLoader());
    return parts.plugin.texts;
}

// The three parts must share a sign, so a negative angle negates the whole result.
// -Sexagesimal(16, 42, 58.2) is about -16.716, while passing -16 as the units would add the
// minutes towards zero and give about -15.284.
double Sexagesimal(double units, double minutes, double seconds) {
    return units + minutes / 60 + seconds / 3600;
}

struct AngleCase {
    const char* what;
    double angle;
    AngleStyle style;
    const char* expectedUtf8;  // the degree sign stands for byte 0xB0
};

class FormatAngleCases : public ::testing::TestWithParam<AngleCase> {};

TEST_P(FormatAngleCases, WritesTheExactText) {
    // Static, so the plug-in is started once and all the cases share its texts.
    static const PluginTexts english = StartedTexts(false);
    EXPECT_EQ(FormatAngle(GetParam().angle, GetParam().style, english),
              ToCp1251(GetParam().expectedUtf8));
}

// Hours show tenths of a second and degrees whole seconds, and no part is padded with zeros.
// Rounding comes before the split is final: 59.96s becomes 60.0s, which turns 12h34m into
// 12h35m0.0s. Hours wrap at 24, but degrees do not, so 89°59'59.7" becomes 90°. The sign is that
// of the angle given, not of the rounded one: -0.0001 degree is -0.36", shown as -0°0'0".
const AngleCase kAngleCases[] = {
    {"zero hours", 0.0, AngleStyle::hours, "0h0m0.0s"},
    {"zero degrees", 0.0, AngleStyle::degrees, "0°0'0\""},
    {"plain hours", Sexagesimal(5, 30, 0), AngleStyle::hours, "5h30m0.0s"},
    {"tenths of seconds", Sexagesimal(1, 2, 3.44), AngleStyle::hours, "1h2m3.4s"},
    {"tenths round up", Sexagesimal(1, 2, 3.46), AngleStyle::hours, "1h2m3.5s"},
    {"plain degrees", 45.25, AngleStyle::degrees, "45°15'0\""},
    {"negative degrees", -Sexagesimal(16, 42, 58.2), AngleStyle::degrees, "-16°42'58\""},
    // 3 + 1/64 h is 3h0m56.25s exactly: a half rounds up.
    {"exact half tenth", 3.015625, AngleStyle::hours, "3h0m56.3s"},
    // 10 + 1/32 degree is 10°1'52.5" exactly.
    {"exact half second", 10.03125, AngleStyle::degrees, "10°1'53\""},
    // Below the six-byte real's precision the angle is the same as the exact
    // half above; in plain double arithmetic it would round down.
    {"real48 rounding, hours", 3.015625 - 1e-14, AngleStyle::hours, "3h0m56.3s"},
    {"real48 rounding, degrees", 10.03125 - 1e-13, AngleStyle::degrees, "10°1'53\""},
    {"sign kept for a tiny negative", -0.0001, AngleStyle::degrees, "-0°0'0\""},
    {"sign kept for tiny negative hours", -0.00001, AngleStyle::hours, "-0h0m0.0s"},
    {"seconds carry into minutes", Sexagesimal(12, 34, 59.96), AngleStyle::hours, "12h35m0.0s"},
    {"minutes carry into degrees", Sexagesimal(10, 59, 59.6), AngleStyle::degrees, "11°0'0\""},
    {"carry of a negative angle", -Sexagesimal(10, 59, 59.6), AngleStyle::degrees, "-11°0'0\""},
    {"24 hours wrap to 0", Sexagesimal(23, 59, 59.97), AngleStyle::hours, "0h0m0.0s"},
    {"exactly 24 hours", 24.0, AngleStyle::hours, "0h0m0.0s"},
    {"declination 90", Sexagesimal(89, 59, 59.7), AngleStyle::degrees, "90°0'0\""},
    {"seconds just below the carry", Sexagesimal(12, 34, 59.94), AngleStyle::hours, "12h34m59.9s"},
};

INSTANTIATE_TEST_SUITE_P(Angles, FormatAngleCases, ::testing::ValuesIn(kAngleCases),
                         [](const ::testing::TestParamInfo<AngleCase>& info) {
                             // gtest wants parameterised names without spaces or punctuation and
                             // without duplicates, so each description must still differ from the
                             // others once it is turned into a name.
                             return NameWord(info.param.what);
                         });

TEST(FormatAngle, RussianUnitsAndAlwaysAFullStop) {
    const PluginTexts russian = StartedTexts(true);
    EXPECT_EQ(FormatAngle(Sexagesimal(6, 45, 8.9), AngleStyle::hours, russian),
              ToCp1251("6ч45м8.9с"));
    EXPECT_EQ(FormatAngle(-Sexagesimal(16, 42, 58.2), AngleStyle::degrees, russian),
              ToCp1251("-16°42'58\""));
}

}  // namespace
