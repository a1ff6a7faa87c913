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

// Powers of ten 1e-38 .. 1e39 as the nearest doubles, to place a normal float
// between two of them. No float lies between a power of ten and its nearest
// double, so the comparison is exact for every float (checked over all of them).
constexpr int lowestTen = -38;
constexpr double tens[] = {
    1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23,
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
    1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
    1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,
    1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,
};

double tenTo(int exponent)
{
    return tens[static_cast<std::size_t>(exponent - lowestTen)];
}

__extension__ typedef unsigned __int128 u128; // GCC and Clang both have it

constexpr auto pow10 = [] {
    std::array<u128, 34> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// A positive finite float is exactly m x 2^e with m < 2^24. Rounding it to six
// digits is then integer arithmetic: N = m x 2^e / 10^(X-5), the remainder
// deciding the rounding, so an exact tie is seen as one and goes away from
// zero. Values too small for 128 bits (below about 1e-25) take the slow path.
bool roundExactly(std::uint32_t bits, Rounded& r)
{
    const auto biased = static_cast<int>(bits >> 23);
    if (biased == 0)
        return false; // subnormal
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e = biased - 150;

    // The decimal exponent X: the binary one times log10(2) (1233 / 4096) is
    // within one of it, and the powers of ten settle it.
    const int binaryExponent = biased - 127;
    int x = (binaryExponent * 1233) >> 12; // floor, also below zero
    const double v = static_cast<double>(std::bit_cast<float>(bits));
    if (v >= tenTo(x + 1))
        ++x;
    else if (v < tenTo(x))
        --x;

    // N = floor(v / 10^p) and whether the remainder is at least half of 10^p.
    const int p = x - (significantDigits - 1);
    std::uint64_t n = 0;
    bool roundUp = false;
    if (p < 0) {
        const int q = -p;
        if (q <= 11) {
            // The usual case, in 64 bits: m x 10^q < 2^61, and v < 10^5 < 2^24
            // makes e negative; v >= 10^-6 keeps it above -64.
            const std::uint64_t num = m * static_cast<std::uint64_t>(pow10[static_cast<std::size_t>(q)]);
            const int k = -e;
            n = num >> k;
            roundUp = ((num >> (k - 1)) & 1) != 0;
        } else {
            if (q > 30 || e < -120)
                return false;
            const u128 num = u128{m} * pow10[static_cast<std::size_t>(q)];
            const int k = -e;
            n = static_cast<std::uint64_t>(num >> k);
            const u128 rem = num & ((u128{1} << k) - 1);
            roundUp = rem >= (u128{1} << (k - 1));
        }
    } else if (e < 0) {
        // 10^5 <= v < 2^24: p <= 2 and -e <= 7, so 10^p x 2^-e fits 64 bits.
        const std::uint64_t den = static_cast<std::uint64_t>(pow10[static_cast<std::size_t>(p)]) << -e;
        n = m / den;
        roundUp = 2 * (m % den) >= den;
    } else if (e <= 39 && p <= 19) {
        const std::uint64_t num = m << e;
        const auto den = static_cast<std::uint64_t>(pow10[static_cast<std::size_t>(p)]);
        n = num / den;
        roundUp = 2 * (num % den) >= den;
    } else {
        if (p >= static_cast<int>(pow10.size()))
            return false;
        const u128 num = u128{m} << e;
        const u128 den = pow10[static_cast<std::size_t>(p)];
        n = static_cast<std::uint64_t>(num / den);
        roundUp = 2 * (num % den) >= den;
    }

    auto digits = static_cast<std::uint32_t>(n) + (roundUp ? 1 : 0);
    if (digits == 1000000) {
        digits = 100000;
        ++x;
    }
    // Two digits at a time.
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    const std::uint32_t high = digits / 10000;
    const std::uint32_t rest = digits % 10000;
    std::memcpy(&r.digits[0], pairs + 2 * high, 2);
    std::memcpy(&r.digits[2], pairs + 2 * (rest / 100), 2);
    std::memcpy(&r.digits[4], pairs + 2 * (rest % 100), 2);
    r.exponent = x;
    return true;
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
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t magnitudeBits = bits & 0x7FFFFFFFu;
    if (magnitudeBits >= 0x7F800000u)
        return writeSpecial(magnitudeBits > 0x7F800000u ? (negative ? "-NAN" : "+NAN") : (negative ? "-INF" : "+INF"),
                            out);

    char* p = out;
    if (negative)
        *p++ = '-';
    if (magnitudeBits == 0) {
        *p++ = '0';
        return static_cast<std::size_t>(p - out);
    }

    Rounded r{};
    if (!roundExactly(magnitudeBits, r))
        r = roundToSix(std::fabs(static_cast<double>(value)));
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
