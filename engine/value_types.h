#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>

// Kind of primitive; it keys and names a surface.
enum gtype : std::int32_t {
    gsphere = 0,
    gcylinder = 1,
    gtriangle = 2,
    gmesh = 3,
    gcone = 4,
};

// Tolerances of the two orders, as single-precision constants: every
// difference is formed and compared in single precision, so 0 and 0.0038
// still count as one colour.
inline constexpr float colourTolerance = std::bit_cast<float>(0x3B79096Cu);     // 0.0038f
inline constexpr float coordinateTolerance = std::bit_cast<float>(0x3A83126Fu); // 0.001f

// A surface key: pigment colour and kind. Ordered by kind exactly, then r, g,
// b, t within colourTolerance; surfidx is carried, never compared. Equality
// within tolerance is not transitive, so the order is not a strict weak
// order: a std::set of keys keeps the first of two equal keys and which one a
// new key meets depends on what was inserted before. NaN never decides.
struct colvect {
    float r = 0;
    float g = 0;
    float b = 0;
    float t = 0;
    std::int32_t surfidx = 0;
    gtype kind = gsphere;

    bool operator<(const colvect& other) const;
    bool operator>(const colvect& other) const { return other < *this; }
    bool operator==(const colvect& other) const;
    bool operator!=(const colvect& other) const { return !(*this == other); }
};

// Writes "surfidx r g b t\n" in the script's number format.
std::ostream& operator<<(std::ostream& out, colvect& key);

// A coloured point of the vertex colour map. Ordered by x, y, z within
// coordinateTolerance, then by the colour within colourTolerance; ptno and
// col.kind/col.surfidx are never compared.
struct vertex {
    colvect col;
    float x = 0;
    float y = 0;
    float z = 0;
    std::int32_t ptno = 0;

    bool operator<(const vertex& other) const;
    bool operator>(const vertex& other) const { return other < *this; }
    bool operator==(const vertex& other) const;
    bool operator!=(const vertex& other) const { return !(*this == other); }
};
