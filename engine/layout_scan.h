#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Matches a data line against one of the engine's fixed layouts, as
// formatted input does, from the line's first character:
//
//   ' '   matches any run of white space (" \t\v\f\r\n"), including none
//   %f    skips white space, reads a number into the next float target
//   %*f   the same, the number dropped
//   %s    skips white space, takes the characters up to the next white space
//         (at least one) into the next string target
//   other characters must equal the next character of the line
//
// Matching stops at the first element that fails: earlier targets keep what
// they read, that target and all later ones are left untouched. Whatever
// follows the layout's last element is ignored. Returns the number of
// targets assigned. The layout is taken apart at compile time, and the
// targets' count and types are checked against it:
//
//     scan<"<%f,%f,%f>">(line, &x, &y, &z)
//
// A number is  [+-] digits [. digits] [(e|E) [+-] digits]  with at least one
// digit before or after the point, rounded to the nearest float; one beyond
// the float range becomes an infinity of its sign, one below it a zero or
// subnormal. "inf", "nan" and hexadecimal are not numbers here.

// One number at the start of text (no white space skipped); the count of
// characters it took, 0 when none is there.
std::size_t scanNumber(std::string_view text, float& value);

namespace layout {

enum class Kind : std::uint8_t { blanks, literal, number, droppedNumber, word };

struct Element {
    Kind kind = Kind::blanks;
    char c = 0;
};

// The layout text as a template argument.
template <std::size_t N> struct Text {
    char chars[N] = {};
    consteval Text(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// Takes the layout text apart into elements; count only when out is null.
constexpr std::size_t parse(std::string_view text, Element* out)
{
    std::size_t n = 0;
    const auto add = [&](Kind kind, char c) {
        if (out)
            out[n] = Element{kind, c};
        ++n;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            add(Kind::blanks, c);
        } else if (c != '%') {
            add(Kind::literal, c);
        } else {
            const bool drop = i + 1 < text.size() && text[i + 1] == '*';
            i += drop ? 2 : 1;
            const char conversion = i < text.size() ? text[i] : 0;
            add(conversion == 'f' ? (drop ? Kind::droppedNumber : Kind::number) : Kind::word, conversion);
        }
    }
    return n;
}

template <Text L>
constexpr auto elements = [] {
    std::array<Element, parse(L.view(), nullptr)> e{};
    parse(L.view(), e.data());
    return e;
}();

// How many targets the elements before element i assign.
template <Text L> constexpr std::size_t targetIndex(std::size_t i)
{
    std::size_t k = 0;
    for (std::size_t j = 0; j < i; ++j)
        k += elements<L>[j].kind == Kind::number || elements<L>[j].kind == Kind::word ? 1 : 0;
    return k;
}

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline const char* skipBlanks(const char* p, const char* end)
{
    while (p != end && isBlank(*p))
        ++p;
    return p;
}

// One number from p; null when none is there.
const char* readNumber(const char* p, const char* end, float& value);

template <Text L, std::size_t I, typename Targets>
bool matchElement(const char*& p, const char* end, const Targets& targets, int& assigned)
{
    constexpr Element element = elements<L>[I];
    if constexpr (element.kind == Kind::blanks) {
        p = skipBlanks(p, end);
    } else if constexpr (element.kind == Kind::literal) {
        if (p == end || *p != element.c)
            return false;
        ++p;
    } else if constexpr (element.kind == Kind::number || element.kind == Kind::droppedNumber) {
        float value = 0;
        const char* const after = readNumber(skipBlanks(p, end), end, value);
        if (!after)
            return false;
        p = after;
        if constexpr (element.kind == Kind::number) {
            static_assert(std::is_same_v<std::tuple_element_t<targetIndex<L>(I), Targets>, float*>,
                          "a float target for %f");
            *std::get<targetIndex<L>(I)>(targets) = value;
            ++assigned;
        }
    } else {
        static_assert(element.c == 's', "a layout converts only %f, %*f and %s");
        const char* const from = skipBlanks(p, end);
        const char* to = from;
        while (to != end && !isBlank(*to))
            ++to;
        if (to == from)
            return false;
        static_assert(std::is_same_v<std::tuple_element_t<targetIndex<L>(I), Targets>, std::string*>,
                      "a string target for %s");
        std::get<targetIndex<L>(I)>(targets)->assign(from, static_cast<std::size_t>(to - from));
        p = to;
        ++assigned;
    }
    return true;
}

} // namespace layout

template <layout::Text L, typename... Target> int scan(std::string_view line, Target*... targets)
{
    constexpr auto& elements = layout::elements<L>;
    static_assert(sizeof...(Target) == layout::targetIndex<L>(elements.size()), "one target for each %f and %s");
    const std::tuple<Target*...> all(targets...);
    const char* p = line.data();
    const char* const end = p + line.size();
    int assigned = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (void)(layout::matchElement<L, I, std::tuple<Target*...>>(p, end, all, assigned) && ...);
    }
    (std::make_index_sequence<elements.size()>());
    return assigned;
}
