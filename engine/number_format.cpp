#include "number_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// A positive finite float is exactly m x 2^e with m < 2^24. Rounding it to six
// digits is then integer arithmetic: N = m x 2^e / 10^(X-5), the remainder
// deciding the rounding, so an exact tie is seen as one and goes away from
// zero. Values too small for 128 bits (below about 1e-25) take the slow path.
bool roundExactly(float value, Rounded& r)
{
    __extension__ typedef unsigned __int128 u128; // GCC and Clang both have it
    const auto bits = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFFFu;
    const auto biased = static_cast<int>(bits >> 23);
    if (biased == 0)
        return false; // subnormal
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e = biased - 150;

    constexpr auto pow10 = [] {
        std::array<u128, 34> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();

    // floor(log10(v)) from the binary exponent, 1233 / 4096 standing for
    // log10(2): within one of the decimal exponent, which the loop finds.
    const int binaryExponent = biased - 127;
    int x = binaryExponent >= 0 ? (binaryExponent * 1233) >> 12 : -((-binaryExponent * 1233 + 4095) >> 12);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int p = x - (significantDigits - 1);
        u128 n = 0;
        bool roundUp = false;
        if (p >= 0) {
            if (p >= static_cast<int>(pow10.size()))
                return false;
            const u128 num = e >= 0 ? u128{m} << e : u128{m};
            const u128 den = e >= 0 ? pow10[static_cast<std::size_t>(p)] : pow10[static_cast<std::size_t>(p)] << -e;
            n = num / den;
            roundUp = 2 * (num % den) >= den;
        } else {
            const int q = -p;
            if (q > 30 || e < -120)
                return false;
            if (q <= 11 && e < 0 && e > -64) {
                // The usual case, in 64 bits: m x 10^q < 2^61.
                const std::uint64_t num = m * static_cast<std::uint64_t>(pow10[static_cast<std::size_t>(q)]);
                const int k = -e;
                n = num >> k;
                roundUp = ((num >> (k - 1)) & 1) != 0;
            } else if (e >= 0) {
                n = (u128{m} * pow10[static_cast<std::size_t>(q)]) << e;
            } else {
                const u128 num = u128{m} * pow10[static_cast<std::size_t>(q)];
                const int k = -e;
                n = num >> k;
                const u128 rem = num & ((u128{1} << k) - 1);
                roundUp = rem >= (u128{1} << (k - 1));
            }
        }
        if (n < 100000) {
            --x;
            continue;
        }
        if (n >= 1000000) {
            ++x;
            continue;
        }
        auto digits = static_cast<std::uint32_t>(n) + (roundUp ? 1 : 0);
        if (digits == 1000000) {
            digits = 100000;
            ++x;
        }
        for (int i = significantDigits - 1; i >= 0; --i) {
            r.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
        r.exponent = x;
        return true;
    }
    return false;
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

    Rounded r{};
    if (!roundExactly(value, r))
        r = roundToSix(magnitude);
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
