#include "layout_scan.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

void skipBlanks(std::string_view& line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
}

// Most scene numbers have few digits: when the digits make an integer M of at
// most 2^24 and the power of ten p is within 10, both are exact floats and one
// correctly rounded multiplication or division gives the nearest float, the
// same value from_chars gives. Takes digits [. digits] [(e|E) [+-] digits],
// already checked; false when the number is not that short.
bool readShortNumber(std::string_view number, float& value)
{
    constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr std::uint32_t exactLimit = std::uint32_t{1} << 24;
    std::uint32_t m = 0;
    int power = 0;
    bool fraction = false;
    std::size_t i = 0;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (!isDigit(c))
            break;
        if (m > (exactLimit - 9) / 10) // a digit more might pass the limit
            return false;
        m = m * 10 + static_cast<std::uint32_t>(c - '0');
        power -= fraction ? 1 : 0;
    }
    if (i < number.size()) { // the exponent
        ++i;
        bool negativeExponent = false;
        if (number[i] == '+' || number[i] == '-')
            negativeExponent = number[i++] == '-';
        int exponent = 0;
        for (; i < number.size(); ++i) {
            if (exponent > 100)
                return false;
            exponent = exponent * 10 + (number[i] - '0');
        }
        power += negativeExponent ? -exponent : exponent;
    }
    if (power < -10 || power > 10)
        return false;
    const float mantissa = static_cast<float>(m);
    value = power < 0 ? mantissa / powers[-power] : mantissa * powers[power];
    return true;
}

} // namespace

std::size_t scanNumber(std::string_view text, float& value)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    std::size_t end = skipDigits(text, i);
    bool anyDigit = end > i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = end + 1;
        end = skipDigits(text, fraction);
        anyDigit = anyDigit || end > fraction;
    }
    if (!anyDigit)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        const std::size_t exponentEnd = skipDigits(text, e);
        if (exponentEnd > e)
            end = exponentEnd;
    }

    if (readShortNumber(text.substr(mantissa, end - mantissa), value)) {
        if (negative)
            value = -value;
        return end;
    }

    // from_chars takes no sign of its own here; the sign goes on afterwards so
    // that "-0" stays a negative zero.
    float magnitude = 0;
    const auto [ptr, error] =
        std::from_chars(text.data() + mantissa, text.data() + end, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Decide overflow against underflow by the decimal exponent's size:
        // re-reading as double settles every case float can't hold.
        double wide = 0;
        const auto wideResult =
            std::from_chars(text.data() + mantissa, text.data() + end, wide, std::chars_format::general);
        if (wideResult.ec == std::errc::result_out_of_range) {
            // Beyond double too: look at the exponent's sign.
            const auto ePos = text.substr(mantissa, end - mantissa).find_first_of("eE");
            const bool tiny = ePos != std::string_view::npos && text[mantissa + ePos + 1] == '-';
            magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        } else {
            magnitude = wide > 1 ? std::numeric_limits<float>::infinity() : static_cast<float>(wide);
        }
    }
    (void)ptr;
    value = negative ? -magnitude : magnitude;
    return end;
}

int scanLayout(std::string_view line, std::string_view layout, std::initializer_list<ScanTarget> targets)
{
    int assigned = 0;
    const ScanTarget* target = targets.begin();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const char element = layout[i];
        if (element == ' ') {
            skipBlanks(line);
            continue;
        }
        if (element != '%') {
            if (line.empty() || line.front() != element)
                return assigned;
            line.remove_prefix(1);
            continue;
        }
        const bool drop = layout[i + 1] == '*';
        i += drop ? 2 : 1;
        skipBlanks(line);
        if (layout[i] == 'f') {
            float value = 0;
            const std::size_t used = scanNumber(line, value);
            if (used == 0)
                return assigned;
            line.remove_prefix(used);
            if (!drop) {
                *std::get<float*>(*target++) = value;
                ++assigned;
            }
        } else { // 's'
            std::size_t length = 0;
            while (length < line.size() && !isBlank(line[length]))
                ++length;
            if (length == 0)
                return assigned;
            std::get<std::string*>(*target++)->assign(line.substr(0, length));
            line.remove_prefix(length);
            ++assigned;
        }
    }
    return assigned;
}
