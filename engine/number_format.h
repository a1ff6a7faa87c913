#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How numbers reach the script, independent of any locale.
//
// Integers: decimal digits, "-" for a negative value.
// Floats: widened to double and written as %g with six significant digits,
// except that an exact halfway case rounds away from zero (1234565 gives
// 1.23457e+06); "." as decimal point; a negative zero is "-0"; infinities are
// "+INF"/"-INF" and NaNs "+NAN"/"-NAN", signed by the sign bit.

inline constexpr std::size_t maxNumberLength = 16;

// Each writes at most maxNumberLength characters to out and returns the count.
std::size_t formatInteger(std::int32_t value, char* out);
std::size_t formatFloat(float value, char* out);

// One buffer for one number at a time.
class NumberText {
  public:
    std::string_view integer(std::int32_t value) { return {buffer_, formatInteger(value, buffer_)}; }
    std::string_view real(float value) { return {buffer_, formatFloat(value, buffer_)}; }

  private:
    char buffer_[maxNumberLength];
};
