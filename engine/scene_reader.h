#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

// Reads the scene line by line as a text-mode stream of the original platform
// did: CR bytes are dropped, byte 0x1A ends the text like the end of the file,
// and a line holds at most maxLineLength characters.
//
// readLine() gives the next line without its "\n". A longer line gives its
// first maxLineLength characters; the rest of that physical line is dropped.
// A NUL byte ends the line's text as it would a terminated string. The line
// that meets the end of the text sets eof(); every read after that gives an
// empty line. The view stays valid until the next read.
class SceneReader {
  public:
    static constexpr std::size_t maxLineLength = 255;

    // Opens the file; ok() is false when it can't be read (missing,
    // unreadable, or a folder).
    explicit SceneReader(const std::filesystem::path& path);

    bool ok() const { return ok_; }
    bool eof() const { return eof_; }
    std::string_view readLine();

  private:
    // Next byte of the text or -1 at its end.
    int next();
    bool refill();

    std::ifstream file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ok_ = false;
    bool textEnded_ = false;
    bool eof_ = false;
    char line_[maxLineLength + 1];
};
