// Calendar dates and epochs against ERFA's eraCal2jd, eraJd2cal, eraEpb2jd
// and eraEpj2jd.
#include <gtest/gtest.h>

#include <erfa.h>

#include "astro/JulianDate.h"

namespace {

using astro::CalendarDate;

// Walks a grid of 31 days for each month, so impossible dates such as 31 April also reach the
// validity check. ASSERT rather than EXPECT ends the test at the first mismatch instead of
// reporting thousands.
TEST(JulianDate, EveryDayFrom1800To2200MatchesErfaBothWays) {
    int checked = 0;
    for (int32_t year = 1800; year <= 2200; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            for (int32_t day = 1; day <= 31; ++day) {
                double mjdZero = 0, erfaMjd = 0;
                // A zero status from ERFA means year, month and day were all accepted.
                const bool erfaValid = eraCal2jd(year, month, day, &mjdZero, &erfaMjd) == 0;
                ASSERT_EQ(astro::IsCalendarDate(year, month, day), erfaValid)
                    << year << "-" << month << "-" << day;
                if (!erfaValid) continue;
                // ERFA returns the date in two parts. Only while the first is the MJD zero point
                // can the second be compared directly as an MJD.
                ASSERT_EQ(mjdZero, astro::kMjdZeroJd);
                const int64_t mjd = astro::MjdForCalendarDate({year, month, day});
                ASSERT_EQ(double(mjd), erfaMjd) << year << "-" << month << "-" << day;
                // Back again, from the start, the middle and the last moment of the day.
                for (double fraction : {0.0, 0.5, 0.999999}) {
                    // Days before MJD 0 test the rounding: 1 January 1800 is -21504, so its noon
                    // is -21503.5, which truncation would turn into 2 January.
                    const CalendarDate date = astro::CalendarDateForMjd(double(mjd) + fraction);
                    int y = 0, m = 0, d = 0;
                    double f = 0;
                    ASSERT_EQ(eraJd2cal(astro::kMjdZeroJd, double(mjd) + fraction, &y, &m, &d, &f), 0);
                    ASSERT_EQ(date.year, y);
                    ASSERT_EQ(date.month, m);
                    ASSERT_EQ(date.day, d) << mjd << " + " << fraction;
                }
                ++checked;
            }
        }
    }
    // 2200 divides by 100 but not by 400, so it adds 365 days, not 366.
    EXPECT_EQ(checked, 146097 + 365);  // 400 Gregorian years, and 2200
}

TEST(JulianDate, DatesFarFromTodayStillRoundTrip) {
    // Years before 0 and far ahead: the floor divisions, not the truncating ones.
    const CalendarDate dates[] = {{-4712, 1, 1}, {-1, 12, 31}, {0, 2, 29}, {1, 3, 1},
                                  {1582, 10, 15}, {9999, 12, 31}};
    for (const CalendarDate& date : dates) {
        const int64_t mjd = astro::MjdForCalendarDate(date);
        const CalendarDate back = astro::CalendarDateForMjd(double(mjd));
        EXPECT_EQ(back.year, date.year);
        EXPECT_EQ(back.month, date.month);
        EXPECT_EQ(back.day, date.day) << date.year;
        double zero = 0, erfaMjd = 0;
        // The round trip above holds without ERFA; its day number is compared only where it
        // accepts the date.
        if (eraCal2jd(date.year, date.month, date.day, &zero, &erfaMjd) == 0) {
            EXPECT_EQ(double(mjd), erfaMjd) << date.year;
        }
    }
}

TEST(JulianDate, CalendarChecks) {
    struct Case {
        int32_t year, month, day;
        bool valid;
    };
    // Century years are leap years only when divisible by 400: 2000 passes, 1900 and 2100 fail.
    const Case cases[] = {
        {2000, 2, 29, true}, {1900, 2, 29, false}, {2100, 2, 29, false}, {2024, 2, 29, true},
        {2023, 2, 29, false}, {2026, 4, 31, false}, {2026, 12, 31, true}, {2026, 13, 1, false},
        {2026, 0, 1, false},  {2026, 1, 0, false},  {2026, 1, 32, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(astro::IsCalendarDate(c.year, c.month, c.day), c.valid)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(JulianDate, EpochsMatchErfa) {
    for (double epoch : {1875.0, 1900.0, 1950.0, 2000.0, 2026.97, 2100.0}) {
        double zero = 0, mjd = 0;
        eraEpb2jd(epoch, &zero, &mjd);
        // 1e-9 of a day is about 86 microseconds, room for floating-point rounding.
        EXPECT_NEAR(astro::MjdForBesselianEpoch(epoch), mjd, 1e-9) << "B" << epoch;
        eraEpj2jd(epoch, &zero, &mjd);
        EXPECT_NEAR(astro::MjdForJulianEpoch(epoch), mjd, 1e-9) << "J" << epoch;
    }
    // Exact equality works here: the offset from the reference epoch is zero, and 36525 days are
    // exactly 100 Julian years of 365.25.
    EXPECT_EQ(astro::MjdForJulianEpoch(2000.0), astro::kJ2000Mjd);
    EXPECT_EQ(astro::JulianCenturiesSinceJ2000(astro::kJ2000Mjd + 36525.0), 1.0);
}

}  // namespace
