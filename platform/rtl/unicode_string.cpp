/*
 * Keeps text as UTF-16 and converts to and from UTF-8 at the edges. Incoming UTF-8 is decoded one
 * code point at a time, and each malformed sequence becomes U+FFFD, so construction never fails.
 * Outgoing conversion either puts U+FFFD in place of a lone surrogate (toUtf8) or refuses the text
 * (toPath).
 */
#include "unicode_string.h"

#include <cstdint>

namespace {

constexpr char32_t replacementChar = 0xFFFD;

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at text[i]; a malformed one (overlong, surrogate,
// beyond U+10FFFF, truncated) yields U+FFFD and consumes its first byte only.
char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte gives the number of continuation bytes, the payload bits it carries and the
    // smallest code point that length may encode.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return replacementChar;
    }
    // Not enough bytes left: "\xE2\x82" at the end gives two U+FFFD, one for E2 and one for 82,
    // which is then read as a lead byte and matches no pattern.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return replacementChar;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if (!isContinuation(c)) {
            ++i;
            return replacementChar;
        }
        // Each continuation byte adds six bits.
        cp = (cp << 6) | (c & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is overlong and replaced.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return replacementChar;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // U+1F600 becomes 0xF600 after the subtraction, giving the pair D83D DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    // Each code point takes no more UTF-16 units than UTF-8 bytes, so this reserve covers the
    // whole result.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        appendUtf16(out, decodeUtf8(text, i));
    return out;
}

// Walks the UTF-16 text; returns false at the first unpaired surrogate when
// strict, else puts U+FFFD in its place.
bool toUtf8(std::u16string_view text, std::string& out, bool strict)
{
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // Only a high surrogate followed by a low one forms a pair; a low surrogate first, or a
        // high one at the end, falls to the lone case.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (strict)
                return false;
            cp = replacementChar;
        }
        appendUtf8(out, cp);
    }
    return true;
}

} // namespace

UnicodeString::UnicodeString(const char* utf8) : text_(fromUtf8(utf8 ? std::string_view(utf8) : std::string_view())) {}

UnicodeString::UnicodeString(const std::string& utf8) : text_(fromUtf8(utf8)) {}

// A null pointer gives empty text.
UnicodeString::UnicodeString(const char16_t* utf16) : text_(utf16 ? utf16 : u"") {}

UnicodeString::UnicodeString(std::u16string utf16) : text_(std::move(utf16)) {}

std::string UnicodeString::toUtf8() const
{
    std::string out;
    ::toUtf8(text_, out, false);
    return out;
}

std::optional<std::filesystem::path> UnicodeString::toPath() const
{
    // An embedded NUL or a lone surrogate gives no path, and the UTF-8 goes through std::u8string
    // so the path reads it as UTF-8 whatever the locale.
    if (text_.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    std::string utf8;
    if (!::toUtf8(text_, utf8, true))
        return std::nullopt;
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

UnicodeString& UnicodeString::operator+=(const UnicodeString& other)
{
    // Joined unit by unit, so a high surrogate ending this text and a low one starting the other
    // become a pair in the result.
    text_ += other.text_;
    return *this;
}
