#pragma once

#include "point_set.h"
#include "value_types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The order of the colour map's points: vertex::operator< for two points of
// equal fourth colour value. The first member out of tolerance decides, each
// difference formed and compared in single precision; a NaN difference
// decides nothing.
using MapPoint = PointSet::Point;

// Member by member, stopping at the first that decides: the fastest where
// the way a search goes is predictable, as when points come in spatial order.
inline bool orderedBefore(const MapPoint& p, const MapPoint& q)
{
    constexpr float tolerance[6] = {coordinateTolerance, coordinateTolerance, coordinateTolerance,
                                    colourTolerance,     colourTolerance,     colourTolerance};
    const float mine[6] = {p.x, p.y, p.z, p.r, p.g, p.b};
    const float theirs[6] = {q.x, q.y, q.z, q.r, q.g, q.b};
    return lessWithin(mine, theirs, tolerance);
}

#if defined(__SSE2__)
// Every member at once and without a branch, for searches whose way is as
// good as random: four and two members at a time, packed single-precision
// subtraction and ordered comparison giving what the scalar ones give, NaN
// included. Of the members, `less` marks those that say "before", `more`
// those that say "after"; the lowest decided one wins.
[[gnu::always_inline]] inline bool orderedBeforeBranchFree(const MapPoint& p, const MapPoint& q)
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
    const unsigned decided = less | more;
    return (less & decided & (0u - decided)) != 0;
}
#else
inline bool orderedBeforeBranchFree(const MapPoint& p, const MapPoint& q)
{
    return orderedBefore(p, q);
}
#endif
