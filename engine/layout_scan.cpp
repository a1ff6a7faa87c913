#include "layout_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Most scene numbers have few digits: when the digits make an integer m of at
// most 2^24 and the power of ten is within 10, both are exact floats and one
// correctly rounded multiplication gives the nearest float, the same value
// from_chars gives. A division is slow; m times the nearest double of 10^-k,
// rounded to float, is the same float for every such m and k (checked for all
// of them): m / 10^k is either a float itself or further from the midpoint
// between two floats than the double product's error.
float readShortNumber(std::uint32_t m, int power)
{
    static constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    static constexpr double inverses[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};
    if (power < 0)
        return static_cast<float>(static_cast<double>(m) * inverses[-power]);
    return static_cast<float>(m) * powers[power];
}

} // namespace

const char* layout::readNumber(const char* const text, const char* const end, float& value)
{
    // One pass over the characters: their extent by the grammar, and on the
    // way the digits as an integer, for the short-number path.
    const char* p = text;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    const char* const mantissa = p;
    // The integer wraps beyond 19 digits, harmlessly: then it goes unused.
    std::uint64_t m = 0;
    for (; p != end && isDigit(*p); ++p)
        m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    auto digits = static_cast<std::size_t>(p - mantissa);
    int power = 0;
    if (p != end && *p == '.') {
        const char* const point = ++p;
        for (; p != end && isDigit(*p); ++p)
            m = m * 10 + static_cast<std::uint64_t>(*p - '0');
        const auto fraction = static_cast<std::size_t>(p - point);
        digits += fraction;
        power = -static_cast<int>(std::min<std::size_t>(fraction, 1000));
    }
    if (digits == 0)
        return nullptr;
    bool short_ = digits <= 19 && m <= (std::uint64_t{1} << 24);
    const char* numberEnd = p;
    if (p != end && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        bool negativeExponent = false;
        if (e != end && (*e == '+' || *e == '-'))
            negativeExponent = *e++ == '-';
        int exponent = 0;
        const char* d = e;
        for (; d != end && isDigit(*d); ++d) {
            short_ = short_ && exponent < 1000; // a longer exponent takes the long way
            exponent = short_ ? exponent * 10 + (*d - '0') : exponent;
        }
        if (d != e) {
            numberEnd = d;
            power += negativeExponent ? -exponent : exponent;
        }
    }

    if (short_ && power >= -10 && power <= 10) {
        const float magnitude = readShortNumber(static_cast<std::uint32_t>(m), power);
        value = negative ? -magnitude : magnitude;
        return numberEnd;
    }

    // from_chars takes no sign of its own here; the sign goes on afterwards so
    // that "-0" stays a negative zero.
    float magnitude = 0;
    const auto [ptr, error] = std::from_chars(mantissa, numberEnd, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Decide overflow against underflow by the decimal exponent's size:
        // re-reading as double settles every case float can't hold.
        double wide = 0;
        const auto wideResult = std::from_chars(mantissa, numberEnd, wide, std::chars_format::general);
        if (wideResult.ec == std::errc::result_out_of_range) {
            // Beyond double too: look at the exponent's sign.
            const std::string_view number(mantissa, static_cast<std::size_t>(numberEnd - mantissa));
            const auto ePos = number.find_first_of("eE");
            const bool tiny = ePos != std::string_view::npos && number[ePos + 1] == '-';
            magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        } else {
            magnitude = wide > 1 ? std::numeric_limits<float>::infinity() : static_cast<float>(wide);
        }
    }
    (void)ptr;
    value = negative ? -magnitude : magnitude;
    return numberEnd;
}

std::size_t scanNumber(std::string_view text, float& value)
{
    const char* const end = layout::readNumber(text.data(), text.data() + text.size(), value);
    return end ? static_cast<std::size_t>(end - text.data()) : 0;
}
