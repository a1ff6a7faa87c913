/*
 * Checks the tolerance comparisons that std::set relies on for colvect and vertex keys. colvect
 * orders by kind first and then by its colour members, each counted equal within colourTolerance.
 * vertex orders by x, y, z and then colour, using coordinateTolerance for position. surfacesFound
 * feeds keys through a std::set and records the surfidx each insertion lands on, which shows which
 * stored key a new one matched. Because equality within tolerance is not transitive, that outcome
 * depends on the order of insertion.
 */
#include "value_types.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <sstream>
#include <vector>

namespace {

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

colvect key(float r, float g = 0, float b = 0, float t = 0, gtype kind = gsphere, int surfidx = 0)
{
    colvect k;
    k.r = r, k.g = g, k.b = b, k.t = t, k.kind = kind, k.surfidx = surfidx;
    return k;
}

vertex point(float x, float y = 0, float z = 0, float r = 0, float g = 0, float b = 0, int ptno = 0)
{
    vertex p;
    p.x = x, p.y = y, p.z = z, p.col.r = r, p.col.g = g, p.col.b = b, p.col.t = 100, p.ptno = ptno;
    return p;
}

// Inserts keys in order; gives the surfidx each insertion reports.
std::vector<int> surfacesFound(std::initializer_list<colvect> keys)
{
    std::set<colvect> set;
    std::vector<int> found;
    int next = 0;
    for (colvect k : keys) {
        // Each key is offered with the next unused surfidx. When insert meets an equal stored key,
        // that key's surfidx is reported instead, and next advances only on a real insertion.
        k.surfidx = next;
        const auto [it, inserted] = set.insert(k);
        next += inserted ? 1 : 0;
        found.push_back(it->surfidx);
    }
    return found;
}

TEST(ValueTypes, TolerancesAreTheSinglePrecisionConstants)
{
    // These are float values, not the exact decimals 0.0038 and 0.001, and the boundary rows below
    // depend on those rounded values.
    EXPECT_EQ(colourTolerance, 0.0038f);
    EXPECT_EQ(coordinateTolerance, 0.001f);
}

struct PairRow {
    const char* name;
    colvect a;
    colvect b;
    bool oneKey;
};

TEST(ValueTypes, KeysWithinToleranceAreOneKey)
{
    // Rounded to float, 0.9 and 0.9038 differ by slightly more than 0.0038f, while 0.5 and 0.5038
    // do not, so the same nominal gap gives one key in one row and two in the other. A NaN member
    // is neither less nor greater, so the next member decides.
    const PairRow rows[] = {
        {"0.5 and 0.503", key(0.5f, 0.2f, 0.2f), key(0.503f, 0.2f, 0.2f), true},
        {"0.5 and 0.504", key(0.5f), key(0.504f), false},
        {"0 and 0.0038, the tolerance itself", key(0), key(0.0038f), true},
        {"0 and 0.0039", key(0), key(0.0039f), false},
        {"0.5 and 0.5038", key(0.5f), key(0.5038f), true},
        {"0.9 and 0.9038", key(0.9f), key(0.9038f), false},
        {"same colour, sphere and cylinder", key(1, 0, 0, 0, gsphere), key(1, 0, 0, 0, gcylinder), false},
        {"t 0 and 0.5", key(1, 0, 0, 0), key(1, 0, 0, 0.5f), false},
        {"NaN red decides nothing", key(nan, 0.5f), key(0.2f, 0.5f), true},
        {"NaN red, green decides", key(nan, 0.5f), key(0.2f, 0.6f), false},
        {"both red +inf", key(inf), key(inf), true},
        {"surfidx is not compared", key(1, 0, 0, 0, gsphere, 0), key(1, 0, 0, 0, gsphere, 7), true},
    };
    for (const PairRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.a == row.b, row.oneKey);
        EXPECT_EQ(row.a != row.b, !row.oneKey);
        EXPECT_EQ(!(row.a < row.b) && !(row.b < row.a), row.oneKey);
        EXPECT_EQ(row.a > row.b, row.b < row.a);
        EXPECT_EQ(surfacesFound({row.a, row.b}), (std::vector<int>{0, row.oneKey ? 0 : 1}));
    }
}

TEST(ValueTypes, KindOrdersFirstThenColour)
{
    EXPECT_TRUE(key(1, 1, 1, 1, gsphere) < key(0, 0, 0, 0, gcylinder));
    EXPECT_TRUE(key(0, 0, 0, 0, gmesh) < key(0, 0, 0, 0, gcone));
    EXPECT_TRUE(key(0.5f, 0.9f) < key(0.6f, 0.1f));
    EXPECT_TRUE(key(0.5f, 0.1f) < key(0.501f, 0.2f)); // red within tolerance, green decides
}

struct OrderRow {
    const char* name;
    std::initializer_list<colvect> inserted;
    std::vector<int> found;
};

TEST(ValueTypes, NonTransitiveKeysDependOnInsertionOrder)
{
    // In the first row, 0.503 matches the stored 0.5, so 0.506 meets only 0.5 and is new. In the
    // second row, 0.506 is stored first, and 0.503, which lies within tolerance of both, matches
    // 0.506 and reports 1.
    const OrderRow rows[] = {
        {"0.5, 0.503, 0.506", {key(0.5f), key(0.503f), key(0.506f)}, {0, 0, 1}},
        {"0.5, 0.506, 0.503", {key(0.5f), key(0.506f), key(0.503f)}, {0, 1, 1}},
        {"third stored beside a key it is within tolerance of",
         {key(0.5f, 0.5f), key(0.497f, 0.9f), key(0.502f, 0.5f)},
         {0, 1, 2}},
        {"the same key inserted before the second finds the first",
         {key(0.5f, 0.5f), key(0.502f, 0.5f), key(0.497f, 0.9f)},
         {0, 0, 1}},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(surfacesFound(row.inserted), row.found);
    }
}

TEST(ValueTypes, PointsOrderByPositionThenColour)
{
    EXPECT_EQ(point(2), point(2.001f)); // difference 0.00099992752
    EXPECT_NE(point(1), point(1.001f)); // difference 0.0010000467
    EXPECT_TRUE(point(0, 0, 0, 0, 1, 0) < point(0, 0, 0, 1, 1, 0));
    EXPECT_TRUE(point(-2, 5) < point(-1, 0));
    EXPECT_TRUE(point(0, 0, 0, 1, 0, 0, 1) == point(0, 0, 0, 1, 0, 0, 2)); // ptno not compared
    EXPECT_TRUE(point(nan, 1) < point(0, 2));                              // NaN x decides nothing
    EXPECT_FALSE(point(nan) < point(nan));
    EXPECT_TRUE(point(0, 0, 0, 0, 0, 0) > point(-1, 0, 0, 1, 1, 1));
}

TEST(ValueTypes, KeyStreamOutput)
{
    std::ostringstream out;
    colvect k = key(1, 0.5f, 0, 0, gcone, 3);
    out << k;
    // Output is surfidx followed by the colour members on one line, ending with a newline; kind is
    // not written.
    EXPECT_EQ(out.str(), "3 1 0.5 0 0\n");
}

} // namespace
