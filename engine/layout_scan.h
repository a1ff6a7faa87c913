#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Matches a data line against a fixed layout, as formatted input does, from
// the line's first character:
//
//   ' '   matches any run of white space (" \t\v\f\r\n"), including none
//   %f    skips white space, reads a number into the next float target
//   %*f   the same, the number dropped
//   %s    skips white space, takes the characters up to the next white space
//         (at least one) into the next string target
//   other characters must equal the next character of the line
//
// A number is  [+-] digits [. digits] [(e|E) [+-] digits]  with at least one
// digit before or after the point, rounded to the nearest float; one beyond
// the float range becomes an infinity of its sign, one below it a zero or
// subnormal. "inf", "nan" and hexadecimal are not numbers here.
//
// Matching stops at the first element that fails: earlier targets keep what
// they read, that target and all later ones are left untouched. Whatever
// follows the layout's last element is ignored. Returns the number of
// targets assigned.
using ScanTarget = std::variant<float*, std::string*>;

int scanLayout(std::string_view line, std::string_view layout, std::initializer_list<ScanTarget> targets);

// One number at the start of text (no white space skipped); the count of
// characters it took, 0 when none is there.
std::size_t scanNumber(std::string_view text, float& value);
