/*
 * Converts places in degrees to unit vectors and back, and builds and combines the 3x3 matrices
 * applied in between. Angles become radians on the way in and degrees on the way out, while the
 * frame rotations take radians directly. No state is kept between calls.
 */
#include "astro/Direction.h"

#include <cmath>

#include "astro/Angles.h"

namespace astro {

Vector3 DirectionForPlace(const EquatorialDegrees& place) {
    const double ra = place.raDegrees * kRadiansPerDegree;
    const double dec = place.decDegrees * kRadiansPerDegree;
    return {std::cos(ra) * std::cos(dec), std::sin(ra) * std::cos(dec), std::sin(dec)};
}

EquatorialDegrees PlaceForDirection(const Vector3& v) {
    // Both angles come from atan2 of component ratios, so the length of v cancels and it need not
    // be normalised.
    const double equatorial = std::hypot(v.x, v.y);
    EquatorialDegrees place;
    // On the polar axis RA is undefined and set to 0. Elsewhere negative angles wrap: (0, -1, 0)
    // gives -90, then 270.
    place.raDegrees =
        equatorial == 0.0 ? 0.0 : NormalizedDegrees(std::atan2(v.y, v.x) / kRadiansPerDegree);
    place.decDegrees =
        (equatorial == 0.0 && v.z == 0.0) ? 0.0 : std::atan2(v.z, equatorial) / kRadiansPerDegree;
    return place;
}

Vector3 Rotate(const Matrix3& m, const Vector3& v) {
    const double in[3] = {v.x, v.y, v.z};
    double out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = m.rows[i][0] * in[0] + m.rows[i][1] * in[1] + m.rows[i][2] * in[2];
    return {out[0], out[1], out[2]};
}

Matrix3 Transposed(const Matrix3& m) {
    Matrix3 result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) result.rows[i][j] = m.rows[j][i];
    return result;
}

Matrix3 Product(const Matrix3& a, const Matrix3& b) {
    Matrix3 result;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            result.rows[i][j] =
                a.rows[i][0] * b.rows[0][j] + a.rows[i][1] * b.rows[1][j] + a.rows[i][2] * b.rows[2][j];
    return result;
}

Matrix3 FrameRotationX(double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    // Starts as the identity, so row 0 and column 0 already leave x unchanged.
    Matrix3 m;
    m.rows[1][1] = c;
    m.rows[1][2] = s;
    m.rows[2][1] = -s;
    m.rows[2][2] = c;
    return m;
}

Matrix3 FrameRotationZ(double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    // A quarter turn takes (1, 0, 0) to (0, -1, 0): RA 0 becomes 270, because the frame turns and
    // not the vector.
    Matrix3 m;
    m.rows[0][0] = c;
    m.rows[0][1] = s;
    m.rows[1][0] = -s;
    m.rows[1][1] = c;
    return m;
}

}  // namespace astro
