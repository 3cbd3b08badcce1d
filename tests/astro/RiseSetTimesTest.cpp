// Rising, transit and setting against an answer built from ERFA alone.
//
// The reference follows the same definition as the library (see
// astro/RiseSetTimes.h): the J2000 place carried to the mean equinox of the
// moment by eraPmat06, the hour angle from eraGmst06 (UT1 = UTC, TT = UT),
// the geometric altitude from eraHd2ae, rising and setting at -34 arc
// minutes; no nutation, aberration or polar motion. It finds the events its
// own way: every sign change of altitude minus -34' (and of the hour angle
// for the transit) on a two-minute grid over the day, narrowed by bisection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <erfa.h>
#include <erfam.h>

#include "astro/JulianDate.h"
#include "astro/RiseSetTimes.h"

namespace {

using astro::EquatorialDegrees;
using astro::Observer;
using astro::RiseSetKind;
using astro::RiseSetTimes;

constexpr double kRiseSetAltitudeDegrees = -34.0 / 60.0;
constexpr double kToleranceSeconds = 5.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kSiderealDayHours = 23.9344696;  // UT hours from one rising to the next

struct Star {
    const char* name;
    EquatorialDegrees j2000;
};

struct Site {
    const char* name;
    Observer observer;
    double utcOffsetHours;  // the day is the local calendar day
};

// Declinations from the south pole's neighbourhood to the north's, RA 0
// (the wrap), and two synthetic stars that only just rise and set at 60 N
// (lower culmination 1 degree below the horizon) and at 60 S.
const Star kStars[] = {
    {"Sirius", {101.2872, -16.7161}},    {"Betelgeuse", {88.7929, 7.4071}},
    {"Canopus", {95.9880, -52.6957}},    {"Vega", {279.2347, 38.7837}},
    {"Capella", {79.1723, 45.9980}},     {"Polaris", {37.9546, 89.2641}},
    {"Achernar", {24.4285, -57.2368}},   {"Acrux", {186.6496, -63.0991}},
    {"Arcturus", {213.9153, 19.1824}},   {"RA 0 on the equator", {0.0, 0.0}},
    {"grazing north", {150.0, 29.0}},    {"grazing south", {300.0, -29.0}},
    {"Sigma Octantis", {317.1950, -88.9565}},
};

const Site kSites[] = {
    {"Greenwich", {51.4769, 0.0}, 0.0},        {"Moscow", {55.7558, 37.6173}, 3.0},
    {"Sydney", {-33.8688, 151.2093}, 10.0},    {"Quito", {-0.1807, -78.4678}, -5.0},
    {"Tromso", {69.6492, 18.9553}, 1.0},       {"Ushuaia", {-54.8019, -68.3030}, -3.0},
    {"Honolulu", {21.3069, -157.8583}, -10.0}, {"60 N", {60.0, 100.0}, 0.0},
    {"60 S", {-60.0, -100.0}, 0.0},            {"McMurdo", {-77.8419, 166.6863}, 12.0},
};

const astro::CalendarDate kDates[] = {
    {1900, 1, 1},  {1925, 6, 15}, {1950, 3, 21}, {1975, 9, 23}, {2000, 1, 1},
    {2026, 12, 22}, {2050, 7, 4}, {2075, 11, 11}, {2100, 12, 31},
};

class ErfaSky {
public:
    ErfaSky(const Star& star, const Observer& observer)
        : latitudeRadians_(observer.latitudeDegrees * ERFA_DD2R),
          longitudeRadians_(observer.longitudeEastDegrees * ERFA_DD2R) {
        eraS2c(star.j2000.raDegrees * ERFA_DD2R, star.j2000.decDegrees * ERFA_DD2R, j2000_);
    }

    // Hour angle (radians, -pi..pi) and declination of date at `mjd` (UT).
    void HourAngleAndDec(double mjd, double* hourAngle, double* dec) const {
        double precession[3][3], j2000[3] = {j2000_[0], j2000_[1], j2000_[2]}, ofDate[3], ra = 0;
        eraPmat06(ERFA_DJM0, mjd, precession);
        eraRxp(precession, j2000, ofDate);
        eraC2s(ofDate, &ra, dec);
        *hourAngle = eraAnpm(eraGmst06(ERFA_DJM0, mjd, ERFA_DJM0, mjd) + longitudeRadians_ - ra);
    }
    double HourAngle(double mjd) const {
        double hourAngle = 0, dec = 0;
        HourAngleAndDec(mjd, &hourAngle, &dec);
        return hourAngle;
    }
    // Altitude above -34', degrees.
    double AltitudeAboveLimit(double mjd) const {
        double hourAngle = 0, dec = 0, azimuth = 0, elevation = 0;
        HourAngleAndDec(mjd, &hourAngle, &dec);
        eraHd2ae(hourAngle, dec, latitudeRadians_, &azimuth, &elevation);
        return elevation * ERFA_DR2D - kRiseSetAltitudeDegrees;
    }

private:
    double latitudeRadians_, longitudeRadians_;
    double j2000_[3];
};

struct Events {
    std::vector<double> rises, transits, sets;  // seconds after the day's start
    double lowestDegrees = 1e9, highestDegrees = -1e9;  // altitude above -34' on the grid
};

template <typename Function>
double Bisect(const Function& f, double low, double high) {
    const bool lowNegative = f(low) < 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        ((f(middle) < 0) == lowNegative ? low : high) = middle;
    }
    return (low + high) / 2;
}

Events ErfaEvents(const ErfaSky& sky, double dayStartMjd) {
    const int steps = 720;
    const double step = 1.0 / steps;
    Events events;
    auto altitude = [&](double mjd) { return sky.AltitudeAboveLimit(mjd); };
    auto hourAngle = [&](double mjd) { return sky.HourAngle(mjd); };
    double previousAltitude = altitude(dayStartMjd);
    double previousHourAngle = hourAngle(dayStartMjd);
    for (int i = 1; i <= steps; ++i) {
        const double low = dayStartMjd + (i - 1) * step, high = dayStartMjd + i * step;
        const double a = altitude(high), h = hourAngle(high);
        events.lowestDegrees = std::min(events.lowestDegrees, a);
        events.highestDegrees = std::max(events.highestDegrees, a);
        if ((previousAltitude < 0) != (a < 0)) {
            const double at = (Bisect(altitude, low, high) - dayStartMjd) * kSecondsPerDay;
            (previousAltitude < 0 ? events.rises : events.sets).push_back(at);
        }
        // Upward through 0, not the jump from +pi to -pi.
        if (previousHourAngle < 0 && h >= 0 && h < 1.0)
            events.transits.push_back((Bisect(hourAngle, low, high) - dayStartMjd) * kSecondsPerDay);
        previousAltitude = a;
        previousHourAngle = h;
    }
    return events;
}

std::string Describe(const Star& star, const Site& site, const astro::CalendarDate& date) {
    char text[120];
    std::snprintf(text, sizeof text, "%s at %s on %04d-%02d-%02d", star.name, site.name,
                  int(date.year), int(date.month), int(date.day));
    return text;
}

// How far (seconds) the library's event is from ERFA's first of that sort;
// the library reports the first one in the day.
double SecondsApart(double ourHours, const std::vector<double>& erfaSeconds,
                    const std::string& what) {
    EXPECT_FALSE(erfaSeconds.empty()) << what;
    if (erfaSeconds.empty()) return 1e9;
    return std::fabs(ourHours * 3600.0 - erfaSeconds.front());
}

TEST(RiseSetTimes, WithinFiveSecondsOfErfaOverTheTable) {
    double worstSeconds = 0.0;
    std::string worstCase;
    int events = 0, circumpolar = 0, neverRising = 0;
    for (const Star& star : kStars) {
        for (const Site& site : kSites) {
            const ErfaSky sky(star, site.observer);
            for (const astro::CalendarDate& date : kDates) {
                const std::string what = Describe(star, site, date);
                const double dayStart =
                    double(astro::MjdForCalendarDate(date)) - site.utcOffsetHours / 24.0;
                const RiseSetTimes ours = astro::ComputeRiseSetTimes(
                    dayStart, site.observer, star.j2000, kRiseSetAltitudeDegrees);
                const Events erfa = ErfaEvents(sky, dayStart);

                ASSERT_GE(ours.transitHours, 0.0) << what;
                ASSERT_LT(ours.transitHours, 24.0) << what;
                std::vector<std::pair<double, std::string>> apart = {
                    {SecondsApart(ours.transitHours, erfa.transits, what), what + ": transit"}};
                switch (ours.kind) {
                case RiseSetKind::RisesAndSets:
                    ASSERT_GE(ours.riseHours, 0.0) << what;
                    ASSERT_LT(ours.riseHours, 24.0) << what;
                    ASSERT_GE(ours.setHours, 0.0) << what;
                    ASSERT_LT(ours.setHours, 24.0) << what;
                    apart.push_back({SecondsApart(ours.riseHours, erfa.rises, what), what + ": rise"});
                    apart.push_back({SecondsApart(ours.setHours, erfa.sets, what), what + ": set"});
                    break;
                case RiseSetKind::AlwaysAbove:
                    ++circumpolar;
                    EXPECT_GT(erfa.lowestDegrees, 0.0) << what;
                    break;
                case RiseSetKind::NeverRises:
                    ++neverRising;
                    EXPECT_LT(erfa.highestDegrees, 0.0) << what;
                    break;
                }
                for (const auto& [seconds, label] : apart) {
                    EXPECT_LE(seconds, kToleranceSeconds) << label;
                    ++events;
                    if (seconds > worstSeconds) {
                        worstSeconds = seconds;
                        worstCase = label;
                    }
                }
            }
        }
    }
    // Every sort of case came up.
    EXPECT_GT(circumpolar, 0);
    EXPECT_GT(neverRising, 0);
    EXPECT_GT(events, 2 * 9 * 13 * 10);
    std::printf("rise/set: %d events against ERFA, worst %.3g s (%s)\n", events, worstSeconds,
                worstCase.c_str());
}

// A star on the equator of date placed (through ERFA) so that at Greenwich
// its event of one sort comes a minute after 0h UT, and again 23 h 57 min
// later: the target hour angle (degrees) is the event's (0 for the
// transit, -H0 for the rising, +H0 for the setting).
Star StarWithAnEventAtOneMinutePast(double dayStartMjd, double targetHourAngleDegrees) {
    const double at = dayStartMjd + 60.0 / kSecondsPerDay;
    const double raOfDate = eraAnp(eraGmst06(ERFA_DJM0, at, ERFA_DJM0, at) -
                                   targetHourAngleDegrees * ERFA_DD2R);
    double precession[3][3], ofDate[3], j2000[3], ra = 0, dec = 0;
    eraPmat06(ERFA_DJM0, at, precession);
    eraS2c(raOfDate, 0.0, ofDate);
    eraTrxp(precession, ofDate, j2000);
    eraC2s(j2000, &ra, &dec);
    return {"two in a day", {eraAnp(ra) * ERFA_DR2D, dec * ERFA_DR2D}};
}

TEST(RiseSetTimes, TwoEventsOfASortInADayGiveTheFirst) {
    const Site& greenwich = kSites[0];
    const double dayStart = double(astro::MjdForCalendarDate({2026, 12, 22}));
    const double halfArcDegrees =
        std::acos(std::sin(kRiseSetAltitudeDegrees * ERFA_DD2R) /
                  std::cos(greenwich.observer.latitudeDegrees * ERFA_DD2R)) * ERFA_DR2D;
    struct Case {
        const char* event;
        double targetHourAngleDegrees;
        double RiseSetTimes::*hours;
        std::vector<double> Events::*erfaEvents;
    };
    const Case cases[] = {
        {"transit", 0.0, &RiseSetTimes::transitHours, &Events::transits},
        {"rise", -halfArcDegrees, &RiseSetTimes::riseHours, &Events::rises},
        {"set", halfArcDegrees, &RiseSetTimes::setHours, &Events::sets},
    };
    for (const Case& c : cases) {
        const Star star = StarWithAnEventAtOneMinutePast(dayStart, c.targetHourAngleDegrees);
        const Events erfa = ErfaEvents(ErfaSky(star, greenwich.observer), dayStart);
        ASSERT_EQ((erfa.*c.erfaEvents).size(), 2u) << c.event;
        EXPECT_NEAR((erfa.*c.erfaEvents)[0], 60.0, 0.01) << c.event;
        const RiseSetTimes ours = astro::ComputeRiseSetTimes(dayStart, greenwich.observer,
                                                             star.j2000, kRiseSetAltitudeDegrees);
        EXPECT_NEAR(ours.*c.hours * 3600.0, 60.0, 0.01) << c.event;
    }
}

TEST(RiseSetTimes, BetelgeuseAtGreenwichOnTheWinterSolstice2026) {
    // The plug-in's place for 2026 (J2000 plus 27 years of proper motion)
    // and the full ERFA answer (eraAtco13 with aberration, nutation and
    // TT - UT1, refraction replaced by -34'): rise 17:10:13.9, transit
    // 23:50:28.7, set 06:34:39.4. Without precession the times came out
    // 1 to 2 minutes early.
    const EquatorialDegrees place{319655.0 / 3600.0 + 26.0 * 27 / 3600000.0,
                                  26665.0 / 3600.0 + 9.0 * 27 / 3600000.0};
    const RiseSetTimes times = astro::ComputeRiseSetTimes(
        double(astro::MjdForCalendarDate({2026, 12, 22})), {51.4769, 0.0}, place,
        kRiseSetAltitudeDegrees);
    ASSERT_EQ(times.kind, RiseSetKind::RisesAndSets);
    EXPECT_NEAR(times.riseHours * 3600.0, 17 * 3600 + 10 * 60 + 13.9, kToleranceSeconds);
    EXPECT_NEAR(times.transitHours * 3600.0, 23 * 3600 + 50 * 60 + 28.7, kToleranceSeconds);
    EXPECT_NEAR(times.setHours * 3600.0, 6 * 3600 + 34 * 60 + 39.4, kToleranceSeconds);
}

TEST(RiseSetTimes, AnEventBeforeTheDaysRisingEndsTheTimeAboveThatBeganTheDayBefore) {
    // Over the table: from the rising the event belongs to (the day's own,
    // or the day before's when it comes first) to the event, ERFA has the
    // star above the horizon all the way, so no setting lies between.
    int before = 0, after = 0;
    for (const Star& star : kStars)
        for (const Site& site : kSites) {
            const ErfaSky sky(star, site.observer);
            for (const astro::CalendarDate& date : kDates) {
                const double dayStart =
                    double(astro::MjdForCalendarDate(date)) - site.utcOffsetHours / 24.0;
                const RiseSetTimes today = astro::ComputeRiseSetTimes(
                    dayStart, site.observer, star.j2000, kRiseSetAltitudeDegrees);
                const RiseSetTimes dayBefore = astro::ComputeRiseSetTimes(
                    dayStart - 1, site.observer, star.j2000, kRiseSetAltitudeDegrees);
                if (today.kind != RiseSetKind::RisesAndSets ||
                    dayBefore.kind != RiseSetKind::RisesAndSets)
                    continue;
                for (const double eventHours : {today.transitHours, today.setHours}) {
                    const bool early = astro::BeforeTheDaysRising(today, eventHours);
                    (early ? before : after) += 1;
                    // The day before's last rising: a first one just after
                    // its 0h is followed by another just before its end.
                    double risingHours = early ? dayBefore.riseHours - 24.0 : today.riseHours;
                    if (early && risingHours + kSiderealDayHours < 0) risingHours += kSiderealDayHours;
                    const std::string what = Describe(star, site, date);
                    ASSERT_LT(risingHours, eventHours) << what;
                    for (int i = 1; i < 50; ++i) {
                        const double hours = risingHours + (eventHours - risingHours) * i / 50.0;
                        ASSERT_GT(sky.AltitudeAboveLimit(dayStart + hours / 24.0), 0.0)
                            << what << " at " << hours << " h";
                    }
                }
            }
        }
    EXPECT_GT(before, 100);
    EXPECT_GT(after, 100);
}

TEST(RiseSetTimes, AtAPoleTheStarKeepsItsAltitude) {
    // The hour angle plays no part: above or below all day, by declination.
    const double mjd = 61396.0;
    EXPECT_EQ(astro::ComputeRiseSetTimes(mjd, {90.0, 0.0}, {10.0, 5.0}, kRiseSetAltitudeDegrees).kind,
              RiseSetKind::AlwaysAbove);
    EXPECT_EQ(astro::ComputeRiseSetTimes(mjd, {90.0, 0.0}, {10.0, -5.0}, kRiseSetAltitudeDegrees).kind,
              RiseSetKind::NeverRises);
    EXPECT_EQ(astro::ComputeRiseSetTimes(mjd, {-90.0, 0.0}, {10.0, -5.0}, kRiseSetAltitudeDegrees).kind,
              RiseSetKind::AlwaysAbove);
    // A star at the pole of date, seen from the equator: half of it above.
    const RiseSetTimes atPole =
        astro::ComputeRiseSetTimes(mjd, {0.0, 0.0}, {0.0, 90.0}, kRiseSetAltitudeDegrees);
    EXPECT_GE(atPole.transitHours, 0.0);
    EXPECT_LT(atPole.transitHours, 24.0);
}

}  // namespace
