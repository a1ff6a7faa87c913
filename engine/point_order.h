#pragma once

#include "point_set.h"
#include "value_types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The order of the colour map's points: vertex::operator< for two points of
// equal fourth colour value. The first member out of tolerance decides, each
// difference formed and compared in single precision; a NaN difference
// decides nothing. Both forms work without branches, as which way a point
// goes is as good as random in a large set.
using MapPoint = PointSet::Point;

// Of the members' tests, `less` marks those that say "before", `decided`
// those out of tolerance either way; the lowest decided member wins.
inline bool firstDecidedIsLess(unsigned less, unsigned decided)
{
    return (less & decided & (0u - decided)) != 0;
}

inline bool orderedBeforePortable(const MapPoint& p, const MapPoint& q)
{
    const float mine[6] = {p.x, p.y, p.z, p.r, p.g, p.b};
    const float theirs[6] = {q.x, q.y, q.z, q.r, q.g, q.b};
    unsigned less = 0;
    unsigned decided = 0;
    for (unsigned i = 0; i < 6; ++i) {
        const float tolerance = i < 3 ? coordinateTolerance : colourTolerance;
        const float d = theirs[i] - mine[i];
        const unsigned above = d > tolerance;
        const unsigned below = d < -tolerance;
        less |= above << i;
        decided |= (above | below) << i;
    }
    return firstDecidedIsLess(less, decided);
}

#if defined(__SSE2__)
// The same tests, four and two members at a time: packed single-precision
// subtraction and ordered comparison give what the scalar ones give, NaN
// included.
[[gnu::always_inline]] inline bool orderedBefore(const MapPoint& p, const MapPoint& q)
{
    const __m128 toleranceXyzr =
        _mm_setr_ps(coordinateTolerance, coordinateTolerance, coordinateTolerance, colourTolerance);
    const __m128 toleranceGb = _mm_setr_ps(colourTolerance, colourTolerance, 0, 0);
    const __m128 lowerXyzr =
        _mm_setr_ps(-coordinateTolerance, -coordinateTolerance, -coordinateTolerance, -colourTolerance);
    const __m128 lowerGb = _mm_setr_ps(-colourTolerance, -colourTolerance, 0, 0);
    const __m128 dXyzr = _mm_sub_ps(_mm_loadu_ps(&q.x), _mm_loadu_ps(&p.x));
    const __m128 dGb = _mm_sub_ps(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&q.g))),
                                  _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p.g))));
    // Lanes 2 and 3 of the second pair hold 0 - 0 against 0: never decided.
    const auto less = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpgt_ps(dXyzr, toleranceXyzr)) |
                                            _mm_movemask_ps(_mm_cmpgt_ps(dGb, toleranceGb)) << 4);
    const auto more = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(dXyzr, lowerXyzr)) |
                                            _mm_movemask_ps(_mm_cmplt_ps(dGb, lowerGb)) << 4);
    return firstDecidedIsLess(less, less | more);
}
#else
inline bool orderedBefore(const MapPoint& p, const MapPoint& q)
{
    return orderedBeforePortable(p, q);
}
#endif
