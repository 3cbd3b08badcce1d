#pragma once
// Directions on the sky as unit vectors, and the rotations between frames.
namespace astro {

struct Vector3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// A rotation: rows[i] are the rows, so v' = M v.
struct Matrix3 {
    double rows[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// Right ascension and declination in degrees.
struct EquatorialDegrees {
    double raDegrees = 0.0;   // [0, 360) where returned
    double decDegrees = 0.0;  // [-90, 90]
};

// Given a place in degrees; returned: its unit vector (x to RA 0, z to
// the pole).
Vector3 DirectionForPlace(const EquatorialDegrees& place);

// Given any non-zero vector; returned: its place in degrees, RA in [0, 360).
// The zero vector gives RA 0, Dec 0.
EquatorialDegrees PlaceForDirection(const Vector3& direction);

// Given a rotation and a vector; returned: M v.
Vector3 Rotate(const Matrix3& matrix, const Vector3& vector);

// Given a rotation; returned: the inverse rotation (its transpose).
Matrix3 Transposed(const Matrix3& matrix);

// Given two rotations; returned: a b (b first, then a).
Matrix3 Product(const Matrix3& a, const Matrix3& b);

// Given an angle in radians; returned: the rotation of the frame about its
// x or z axis by that angle (positive anticlockwise seen from the axis's
// tip), as ERFA's eraRx and eraRz build it.
Matrix3 FrameRotationX(double radians);
Matrix3 FrameRotationZ(double radians);

}  // namespace astro
