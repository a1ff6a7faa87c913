/*
 * Checks that UnicodeString converts between UTF-8 and UTF-16 in both directions, turns malformed
 * UTF-8 into U+FFFD, refuses to make a filesystem path from text the file system can't take, and
 * that Exception keeps its message.
 */
#include "exception.h"
#include "unicode_string.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeString, Utf8RoundTrip)
{
    const UnicodeString text("Scène 3D – ∑ 😀");
    EXPECT_EQ(text.utf16(), u"Scène 3D – ∑ 😀");
    EXPECT_EQ(text.toUtf8(), "Scène 3D – ∑ 😀");
    EXPECT_EQ(UnicodeString(std::string("abc")), UnicodeString(u"abc"));
    EXPECT_TRUE(UnicodeString().IsEmpty());
    // A null char pointer gives an empty string instead of failing.
    EXPECT_TRUE(UnicodeString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_EQ(UnicodeString("ab") + UnicodeString(u"cd"), UnicodeString("abcd"));
}

struct MalformedRow {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

TEST(UnicodeString, MalformedUtf8BecomesReplacementCharacters)
{
    // Each row pairs raw input bytes with the exact UTF-16 the decoder must produce, so the number
    // of replacement characters for each malformed sequence is fixed here.
    const MalformedRow rows[] = {
        {"lone continuation",
         "a\x80"
         "b",
         u"a\uFFFDb"},
        {"truncated sequence at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead byte", "\xFF", u"\uFFFD"},
    };
    for (const MalformedRow& row : rows) {
        // All rows share one assertion, so the trace names the failing row in the report.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UnicodeString(row.utf8).utf16(), row.utf16);
    }
}

TEST(UnicodeString, PathsThatCannotReachTheFileSystem)
{
    EXPECT_EQ(UnicodeString("/tmp/scène.pov").toPath(), std::filesystem::path("/tmp/scène.pov"));
    EXPECT_EQ(UnicodeString(u"/tmp/a\xD800.pov").toPath(), std::nullopt); // unpaired high surrogate
    EXPECT_EQ(UnicodeString(u"/tmp/\xDC00").toPath(), std::nullopt);      // unpaired low surrogate
    // The explicit length of 8 keeps the embedded zero, which toPath must reject. Built from the
    // literal alone, the string would stop at the zero.
    EXPECT_EQ(UnicodeString(std::u16string(u"/tmp/a\0b", 8)).toPath(), std::nullopt);
    // Unlike toPath, toUtf8 does not fail on the unpaired surrogate. It writes a replacement
    // sequence in its place.
    EXPECT_EQ(UnicodeString(u"/tmp/a\xD800.pov").toUtf8(), "/tmp/a\xEF\xBF\xBD.pov");
}

TEST(Exception, CarriesItsMessage)
{
    const Exception e(UnicodeString("Unknown property 'Wdth'"));
    EXPECT_EQ(e.Message, UnicodeString("Unknown property 'Wdth'"));
    // what() returns the same message as narrow characters.
    EXPECT_STREQ(e.what(), "Unknown property 'Wdth'");
}

} // namespace
