#include "script_file.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t bufferSize = std::size_t{1} << 16;

} // namespace

ScriptFile::ScriptFile(const std::filesystem::path& path) : buffer_(new char[bufferSize])
{
    file_.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    ok_ = file_.is_open() && file_.good();
}

void ScriptFile::flushBuffer()
{
    if (used_ > 0 && file_)
        file_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void ScriptFile::write(std::string_view text)
{
    // One pass copies and expands, eight bytes at a time where a word holds
    // no line end: a script line is short, so a search per line would cost
    // more than the copy.
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const char* p = text.data();
    const char* const stop = p + text.size();
    while (p != stop) {
        // Eight bytes of text take at most sixteen of the buffer.
        if (bufferSize - used_ < 16)
            flushBuffer();
        char* out = buffer_.get() + used_;
        char* const outStop = buffer_.get() + bufferSize - 16;
        while (stop - p >= 8 && out <= outStop) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t x = word ^ (ones * '\n');
            if (((x - ones) & ~x & highs) == 0) {
                std::memcpy(out, &word, sizeof word);
                out += 8;
            } else {
                for (int i = 0; i < 8; ++i) {
                    if (p[i] == '\n')
                        *out++ = '\r';
                    *out++ = p[i];
                }
            }
            p += 8;
        }
        // The last few bytes, or as many as fit before a flush.
        while (p != stop && out <= outStop && stop - p < 8) {
            if (*p == '\n')
                *out++ = '\r';
            *out++ = *p++;
        }
        used_ = static_cast<std::size_t>(out - buffer_.get());
    }
}

void ScriptFile::drain(TextBuffer& text)
{
    for (const std::string& chunk : text.chunks())
        write(chunk);
    text.clear();
}

bool ScriptFile::close()
{
    flushBuffer();
    file_.flush();
    const bool written = file_.good();
    file_.close();
    return written && !file_.fail();
}
