#pragma once

#include <bit>
#include <cstddef>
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

// The member tests of both orders. compareWithin: d = later - earlier in
// single precision; beyond the tolerance it decides, and a NaN difference
// decides nothing. lessWithin walks the members in order, the first one out
// of tolerance deciding; equalWithin holds when none is.
enum class ToleranceOrder { less, greater, within };

inline ToleranceOrder compareWithin(float earlier, float later, float tolerance)
{
    const float d = later - earlier;
    if (d > tolerance)
        return ToleranceOrder::less;
    if (d < -tolerance)
        return ToleranceOrder::greater;
    return ToleranceOrder::within;
}

template <std::size_t N> bool lessWithin(const float (&mine)[N], const float (&theirs)[N], const float (&tolerance)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        switch (compareWithin(mine[i], theirs[i], tolerance[i])) {
        case ToleranceOrder::less: return true;
        case ToleranceOrder::greater: return false;
        case ToleranceOrder::within: break;
        }
    }
    return false;
}

template <std::size_t N> bool equalWithin(const float (&mine)[N], const float (&theirs)[N], const float (&tolerance)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (compareWithin(mine[i], theirs[i], tolerance[i]) != ToleranceOrder::within)
            return false;
    return true;
}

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
