/*
 * Checks that NumberText writes floats and integers exactly as a script holds them. Floats get six
 * significant digits with trailing zeros dropped, exponent form once the rounded value reaches
 * 1e+06 or falls below 0.0001, halfway ties rounded away from zero, and signed INF and NAN words.
 */
#include "number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct FloatRow {
    float value;
    const char* written;
};

// A fresh NumberText is made per value, and what real() returns is copied into a std::string while
// that object is still alive.
std::string written(float value)
{
    NumberText text;
    return std::string(text.real(value));
}

TEST(NumberFormat, FloatsAsTheScriptWritesThem)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 999999.6 rounds to six digits first, giving 1000000, and only then is exponent form chosen,
    // so it prints 1e+06 rather than 999999 or 1000000.
    const FloatRow rows[] = {
        {0.5f, "0.5"},
        {1.7320508f, "1.73205"},
        {0.8660254f, "0.866025"},
        {135.0f, "135"},
        {100.0f, "100"},
        {0.0001f, "0.0001"},
        {0.00001f, "1e-05"},
        {123456.7f, "123457"},
        {1234567.0f, "1.23457e+06"},
        {999999.6f, "1e+06"},
        {1234565.0f, "1.23457e+06"}, // exact halfway case rounds away from zero
        {-1234565.0f, "-1.23457e+06"},
        {1234575.0f, "1.23458e+06"}, // a tie whose lower neighbour is even, too
        {0.0f, "0"},
        {-0.0f, "-0"},
        {-35.264389f, "-35.2644"},
        {206.56505f, "206.565"},
        {57.2957764f, "57.2958"},
        {0.2f, "0.2"},
        {10.0f, "10"},
        {999999.0f, "999999"},
        {9999995.0f, "1e+07"}, // tie that carries into a new digit
        {0.000123456f, "0.000123456"},
        {3.0e38f, "3e+38"},
        {std::numeric_limits<float>::max(), "3.40282e+38"},
        {std::numeric_limits<float>::denorm_min(), "1.4013e-45"},
        {inf, "+INF"},
        {-inf, "-INF"},
        {nan, "+NAN"},
        {-nan, "-NAN"},
    };
    for (const FloatRow& row : rows) {
        SCOPED_TRACE(row.written);
        EXPECT_EQ(written(row.value), row.written);
    }
}

TEST(NumberFormat, IntegersArePlainDecimal)
{
    NumberText text;
    EXPECT_EQ(text.integer(0), "0");
    EXPECT_EQ(text.integer(255), "255");
    EXPECT_EQ(text.integer(-127), "-127");
    // The most negative int32 has no positive counterpart, yet it still prints in full.
    EXPECT_EQ(text.integer(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

} // namespace
