/*
 * Checks how SceneReader splits raw bytes into lines. CR bytes vanish, 0x1A ends all text, a NUL
 * ends the text of its line, and each line keeps at most its first 255 characters while the rest
 * up to the newline is skipped. Each row is written to a fresh temporary file and read until eof.
 */
#include "scene_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every line a reader yields up to and including the one that sets eof.
std::vector<std::string> linesOf(std::string_view bytes)
{
    TempFolder folder;
    writeBytes(folder / "scene.pov", bytes);
    SceneReader reader(folder / "scene.pov");
    EXPECT_TRUE(reader.ok());
    std::vector<std::string> lines;
    // The line that sets eof is still yielded. A final newline therefore gives one more, empty
    // read, and an empty file gives a single empty line.
    while (!reader.eof())
        lines.emplace_back(reader.readLine());
    EXPECT_EQ(reader.readLine(), ""); // every read after the end is empty
    return lines;
}

struct ReadRow {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(SceneReader, LinesAsTextModeGivesThem)
{
    const std::string l255(255, 'a');
    const ReadRow rows[] = {
        {"empty file", "", {""}},
        {"final newline gives a last empty read", "a\nb\n", {"a", "b", ""}},
        {"no final newline: the last line sets eof", "a\nb", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b", ""}},
        {"CR bytes anywhere are dropped", "a\rb\r\r\n\r", {"ab", ""}},
        {"only CR bytes", "\r\r\r", {""}},
        {"0x1A ends the text",
         "a\nb\x1A"
         "c\nd\n",
         {"a", "b"}},
        {"0x1A first",
         "\x1A"
         "abc\n",
         {""}},
        {"NUL ends the line's text", std::string("ab\0cd\nef\n", 9), {"ab", "ef", ""}},
        {"255 characters fit", l255 + "\nx\n", {l255, "x", ""}},
        {"a longer line keeps its first 255", l255 + "bbbb\nx\n", {l255, "x", ""}},
        {"a long last line without newline", l255 + "bbbb", {l255}},
        {"CR does not count toward the length", l255 + "\r\nx", {l255, "x"}},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(linesOf(row.bytes), row.lines);
    }
}

TEST(SceneReader, AVeryLongLineCostsOneLine)
{
    // 100000 bytes on one line still cost a single 255-character line. The next read starts at
    // "union", so the overflow is skipped rather than split into further lines.
    const std::string huge(100000, 's');
    EXPECT_EQ(linesOf(huge + "\nunion\n"), (std::vector<std::string>{std::string(255, 's'), "union", ""}));
}

TEST(SceneReader, FoldersAndMissingFilesCannotBeRead)
{
    TempFolder folder;
    // A folder path and a missing file both leave ok() false.
    EXPECT_FALSE(SceneReader(folder.path()).ok());
    EXPECT_FALSE(SceneReader(folder / "missing.pov").ok());
}

} // namespace
