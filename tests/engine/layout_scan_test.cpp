#include "layout_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

const float unset = -12345.0f; // what a target holds when nothing reached it

struct NumberRow {
    const char* text;
    std::size_t used;
    float value;
};

TEST(LayoutScan, Numbers)
{
    const float inf = std::numeric_limits<float>::infinity();
    const NumberRow rows[] = {
        {"1", 1, 1.0f},
        {"-2.5", 4, -2.5f},
        {"+3", 2, 3.0f},
        {".5", 2, 0.5f},
        {"5.", 2, 5.0f},
        {"1e3", 3, 1000.0f},
        {"1E-2x", 4, 0.01f},
        {"2e", 1, 2.0f}, // an exponent without digits is not part of the number
        {"2e+", 1, 2.0f},
        {"0.1", 3, 0.1f}, // nearest float, not a double rounded twice
        {"1.00000005960464477539062500001", 31, 1.00000011920928955078125f},
        {"1e39", 4, inf},
        {"-1e39", 5, -inf},
        {"1e-50", 5, 0.0f},
        {"1e400", 5, inf},
        {"1e-400", 6, 0.0f},
        {"1e-40", 5, 1e-40f}, // subnormal
        {"-", 0, unset},
        {".", 0, unset},
        {"e5", 0, unset},
        {"inf", 0, unset},
        {"nan", 0, unset},
        {"", 0, unset},
    };
    for (const NumberRow& row : rows) {
        SCOPED_TRACE(row.text);
        float value = unset;
        EXPECT_EQ(scanNumber(row.text, value), row.used);
        EXPECT_EQ(value, row.value);
    }
    float value = unset;
    EXPECT_EQ(scanNumber("-0", value), 2u);
    EXPECT_TRUE(std::signbit(value));
}

struct LayoutRow {
    const char* line;
    int assigned; // the count of targets the scan filled
    float x, y, z;
    const char* radius;
};

// The cylinder layout: three numbers, three numbers, a word.
TEST(LayoutScan, StopsAtTheFirstFailingElement)
{
    const LayoutRow rows[] = {
        {"<1,2,3>, <4,5,6>, 0.25", 5, 1, 2, 3, "0.25"},
        {"<1,2,3>,<4,5,6>,r", 5, 1, 2, 3, "r"}, // a blank matches none too
        {"<1,2,3>,   \t<4,5,6>,  r} // c", 5, 1, 2, 3, "r}"},
        {"< 1, 2, 3>, <4,5,6>, r", 5, 1, 2, 3, "r"},       // %f skips blanks
        {"<1 ,2,3>, <4,5,6>, r", 1, 1, unset, unset, "-"}, // a blank before "," is no match
        {" <1,2,3>, <4,5,6>, r", 0, unset, unset, unset, "-"},
        {"<1,2", 2, 1, 2, unset, "-"},
        {"<1,2,3>, <4,5,6>,", 4, 1, 2, 3, "-"}, // no word at the end
        {"<1,x,3>, <4,5,6>, r", 1, 1, unset, unset, "-"},
        {"", 0, unset, unset, unset, "-"},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.line);
        float x = unset, y = unset, z = unset, dropped = unset;
        std::string radius = "-";
        EXPECT_EQ((scan<"<%f,%f,%f>, <%*f,%*f,%f>, %s">(row.line, &x, &y, &z, &dropped, &radius)), row.assigned);
        EXPECT_EQ(x, row.x);
        EXPECT_EQ(y, row.y);
        EXPECT_EQ(z, row.z);
        EXPECT_EQ(radius, row.radius);
    }
}

TEST(LayoutScan, PigmentLayouts)
{
    float r = 0, g = 0, b = 0;
    EXPECT_EQ((scan<"pigment { rgb <%f,%f,%f">("pigment{rgb<1,0.5,0>}", &r, &g, &b)), 3);
    EXPECT_EQ(g, 0.5f);
    EXPECT_EQ((scan<"pigment { rgb <%f,%f,%f">("pigment { color rgb <1,0,0> }", &r, &g, &b)), 0);
}

} // namespace
