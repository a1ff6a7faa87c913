#include "number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int significantDigits = 6;

// A finite, non-zero magnitude rounded to six significant digits:
// value = d0.d1d2d3d4d5 x 10^exponent.
struct Rounded {
    std::array<char, significantDigits> digits;
    int exponent;
};

// Reads "d.ddddde±X" as std::to_chars writes it in scientific form.
void parseScientific(const char* text, const char* end, char* digits, int count, int& exponent)
{
    int n = 0;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.' && n < count)
            digits[n++] = *p;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
}

Rounded roundToSix(double magnitude)
{
    // to_chars rounds an exact tie to even; find exact ties from the
    // seven-digit rendering, which is exact only when the value has at most
    // seven significant digits.
    char seven[32];
    const auto sevenEnd =
        std::to_chars(seven, seven + sizeof seven, magnitude, std::chars_format::scientific, significantDigits).ptr;
    char sevenDigits[significantDigits + 1];
    int sevenExponent = 0;
    parseScientific(seven, sevenEnd, sevenDigits, significantDigits + 1, sevenExponent);

    double back = 0;
    std::from_chars(seven, sevenEnd, back);
    if (sevenDigits[significantDigits] == '5' && back == magnitude) {
        Rounded r{};
        std::memcpy(r.digits.data(), sevenDigits, significantDigits);
        r.exponent = sevenExponent;
        int i = significantDigits - 1;
        for (; i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9'; --i)
            r.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++r.digits[static_cast<std::size_t>(i)];
        } else {
            r.digits[0] = '1';
            ++r.exponent;
        }
        return r;
    }

    char six[32];
    const auto sixEnd =
        std::to_chars(six, six + sizeof six, magnitude, std::chars_format::scientific, significantDigits - 1).ptr;
    Rounded r{};
    parseScientific(six, sixEnd, r.digits.data(), significantDigits, r.exponent);
    return r;
}

std::size_t writeSpecial(const char* text, char* out)
{
    std::memcpy(out, text, 4);
    return 4;
}

} // namespace

std::size_t formatInteger(std::int32_t value, char* out)
{
    return static_cast<std::size_t>(std::to_chars(out, out + maxNumberLength, value).ptr - out);
}

std::size_t formatFloat(float value, char* out)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return writeSpecial(negative ? "-NAN" : "+NAN", out);
    if (std::isinf(value))
        return writeSpecial(negative ? "-INF" : "+INF", out);

    char* p = out;
    if (negative)
        *p++ = '-';
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0) {
        *p++ = '0';
        return static_cast<std::size_t>(p - out);
    }

    const Rounded r = roundToSix(magnitude);
    int used = significantDigits; // drop trailing zeros
    while (used > 1 && r.digits[static_cast<std::size_t>(used - 1)] == '0')
        --used;

    if (r.exponent < -4 || r.exponent >= significantDigits) {
        *p++ = r.digits[0];
        if (used > 1) {
            *p++ = '.';
            for (int i = 1; i < used; ++i)
                *p++ = r.digits[static_cast<std::size_t>(i)];
        }
        *p++ = 'e';
        *p++ = r.exponent < 0 ? '-' : '+';
        const int e = std::abs(r.exponent);
        if (e < 10)
            *p++ = '0';
        p = std::to_chars(p, out + maxNumberLength, e).ptr;
    } else if (r.exponent >= 0) {
        // Integer part is digits 0..exponent; the fraction follows if any.
        for (int i = 0; i <= r.exponent; ++i)
            *p++ = r.digits[static_cast<std::size_t>(i)];
        if (used > r.exponent + 1) {
            *p++ = '.';
            for (int i = r.exponent + 1; i < used; ++i)
                *p++ = r.digits[static_cast<std::size_t>(i)];
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = r.exponent; i < -1; ++i)
            *p++ = '0';
        for (int i = 0; i < used; ++i)
            *p++ = r.digits[static_cast<std::size_t>(i)];
    }
    return static_cast<std::size_t>(p - out);
}
