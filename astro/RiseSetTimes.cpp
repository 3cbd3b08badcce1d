// Each event is a moment when the star's hour angle reaches a target: 0 for
// the transit, -H0 and +H0 for rising and setting, with
//
//   cos H0 = (sin h0 - sin(lat) sin(dec)) / (cos(lat) cos(dec))
//
// for the declination of date. The hour angle grows at the sidereal rate,
// so a step of (H - target) / rate days moves the estimate onto the event;
// the place of date hardly changes within the step, so a few steps reach a
// tenth of a millisecond. Stepping on the hour angle rather than on the
// altitude keeps its pace for a star that only grazes the horizon.
#include "astro/RiseSetTimes.h"

#include <cmath>

#include "astro/Angles.h"
#include "astro/Precession.h"
#include "astro/Sidereal.h"

namespace astro {

namespace {

constexpr double kSiderealDayUt = 360.0 / kSiderealDegreesPerUt1Day;  // days
constexpr double kConvergedDays = 1e-9;                               // 86 microseconds
constexpr int kMaxSteps = 12;
constexpr int kMaxWindowShifts = 3;

enum class Event { Rise, Transit, Set };

struct Sky {
    double dayStartMjd;
    Observer observer;
    Vector3 j2000Direction;
    double altitudeDegrees;

    EquatorialDegrees PlaceOfDate(double mjd) const {
        return PlaceForDirection(Rotate(PrecessionMatrixFromJ2000(mjd), j2000Direction));
    }
    double HourAngleDegrees(double mjd, const EquatorialDegrees& place) const {
        return SignedDegrees(GreenwichMeanSiderealDegrees(mjd, mjd) +
                             observer.longitudeEastDegrees - place.raDegrees);
    }
    // cos H0 for the declination (degrees); outside [-1, 1] when the star
    // stays above (below -1) or below (above 1) the altitude all day.
    double CosHalfArc(double decDegrees) const {
        const double lat = observer.latitudeDegrees * kRadiansPerDegree;
        const double dec = decDegrees * kRadiansPerDegree;
        const double numerator =
            std::sin(altitudeDegrees * kRadiansPerDegree) - std::sin(lat) * std::sin(dec);
        const double denominator = std::cos(lat) * std::cos(dec);
        // At a pole, or for a star at a pole, the hour angle plays no part.
        if (denominator == 0.0) return numerator < 0.0 ? -2.0 : 2.0;
        return numerator / denominator;
    }
    // Half the arc above the altitude, degrees (the star's kind checked).
    double HalfArcDegrees(double decDegrees) const {
        return std::acos(std::fmax(-1.0, std::fmin(1.0, CosHalfArc(decDegrees)))) /
               kRadiansPerDegree;
    }
    double TargetHourAngleDegrees(Event event, double decDegrees) const {
        switch (event) {
        case Event::Rise: return -HalfArcDegrees(decDegrees);
        case Event::Set: return HalfArcDegrees(decDegrees);
        case Event::Transit: break;
        }
        return 0.0;
    }

    // From an estimate `m` (days after the day's start) to the event
    // nearest it.
    double Converge(Event event, double m) const {
        for (int step = 0; step < kMaxSteps; ++step) {
            const double mjd = dayStartMjd + m;
            const EquatorialDegrees place = PlaceOfDate(mjd);
            const double offset = SignedDegrees(HourAngleDegrees(mjd, place) -
                                                TargetHourAngleDegrees(event, place.decDegrees));
            const double days = offset / kSiderealDegreesPerUt1Day;
            m -= days;
            if (std::fabs(days) < kConvergedDays) break;
        }
        return m;
    }

    // The first such event in the day: the one in [0, one sidereal day).
    double FirstInDay(Event event, double estimate) const {
        double m = estimate - std::floor(estimate / kSiderealDayUt) * kSiderealDayUt;
        for (int shift = 0; shift < kMaxWindowShifts; ++shift) {
            m = Converge(event, m);
            if (m < 0.0) {
                m += kSiderealDayUt;
            } else if (m >= kSiderealDayUt) {
                m -= kSiderealDayUt;
            } else {
                return m;
            }
        }
        // Only an event within microseconds of the window's edge gets here.
        return m < 0.0 ? m + kSiderealDayUt : (m >= 1.0 ? m - kSiderealDayUt : m);
    }
};

}  // namespace

RiseSetTimes ComputeRiseSetTimes(double dayStartMjdUt, const Observer& observer,
                                 const EquatorialDegrees& j2000Place, double altitudeDegrees) {
    const Sky sky{dayStartMjdUt, observer, DirectionForPlace(j2000Place), altitudeDegrees};
    RiseSetTimes times;

    const EquatorialDegrees startPlace = sky.PlaceOfDate(dayStartMjdUt);
    const double transitEstimate =
        -sky.HourAngleDegrees(dayStartMjdUt, startPlace) / kSiderealDegreesPerUt1Day;
    times.transitHours = sky.FirstInDay(Event::Transit, transitEstimate) * 24.0;

    // Whether the star rises at all is decided for the middle of the day.
    const double cosHalfArc = sky.CosHalfArc(sky.PlaceOfDate(dayStartMjdUt + 0.5).decDegrees);
    if (cosHalfArc < -1.0) {
        times.kind = RiseSetKind::AlwaysAbove;
        return times;
    }
    if (cosHalfArc > 1.0) {
        times.kind = RiseSetKind::NeverRises;
        return times;
    }
    const double halfArcDays = std::acos(cosHalfArc) / kRadiansPerDegree / kSiderealDegreesPerUt1Day;
    times.riseHours = sky.FirstInDay(Event::Rise, transitEstimate - halfArcDays) * 24.0;
    times.setHours = sky.FirstInDay(Event::Set, transitEstimate + halfArcDays) * 24.0;
    return times;
}

bool BeforeTheDaysRising(const RiseSetTimes& times, double eventHours) {
    return times.kind == RiseSetKind::RisesAndSets && eventHours < times.riseHours;
}

}  // namespace astro
