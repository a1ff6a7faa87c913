/*
 * Implements the tolerance orders of colvect and vertex by gathering the compared members into
 * float arrays and passing them, with matching tolerance arrays, to lessWithin and equalWithin.
 * Also writes a surface key as a line of text.
 */
#include "value_types.h"

#include "number_format.h"

#include <cmath>
#include <ostream>

namespace {

constexpr float colourTolerances[4] = {colourTolerance, colourTolerance, colourTolerance, colourTolerance};
// Aligned by index with the arrays built below: x, y and z get the coordinate tolerance, and r, g,
// b and t get the colour tolerance.
constexpr float pointTolerances[7] = {coordinateTolerance, coordinateTolerance, coordinateTolerance, colourTolerance,
                                      colourTolerance,     colourTolerance,     colourTolerance};

} // namespace

bool colvect::operator<(const colvect& other) const
{
    // Kind is compared exactly and before any colour, so keys of different kinds never meet within
    // tolerance.
    if (kind != other.kind)
        return kind < other.kind;
    const float mine[4] = {r, g, b, t};
    const float theirs[4] = {other.r, other.g, other.b, other.t};
    return lessWithin(mine, theirs, colourTolerances);
}

bool colvect::operator==(const colvect& other) const
{
    if (kind != other.kind)
        return false;
    const float mine[4] = {r, g, b, t};
    const float theirs[4] = {other.r, other.g, other.b, other.t};
    return equalWithin(mine, theirs, colourTolerances);
}

bool vertex::operator<(const vertex& other) const
{
    // ptno, col.kind and col.surfidx are left out of the array, so they never affect the order.
    const float mine[7] = {x, y, z, col.r, col.g, col.b, col.t};
    const float theirs[7] = {other.x, other.y, other.z, other.col.r, other.col.g, other.col.b, other.col.t};
    return lessWithin(mine, theirs, pointTolerances);
}

bool vertex::operator==(const vertex& other) const
{
    const float mine[7] = {x, y, z, col.r, col.g, col.b, col.t};
    const float theirs[7] = {other.x, other.y, other.z, other.col.r, other.col.g, other.col.b, other.col.t};
    return equalWithin(mine, theirs, pointTolerances);
}

std::ostream& operator<<(std::ostream& out, colvect& key)
{
    NumberText text;
    // The number is written first, then each component after a space.
    out << text.integer(key.surfidx);
    for (const float v : {key.r, key.g, key.b, key.t})
        out << ' ' << text.real(v);
    return out << '\n';
}
