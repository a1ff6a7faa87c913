#include "script_file.h"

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
    // Room for a whole line end is kept, so CR LF never splits.
    while (!text.empty()) {
        if (bufferSize - used_ < 2)
            flushBuffer();
        const std::size_t room = bufferSize - used_ - 1;
        const std::size_t span = std::min(text.size(), room);
        const void* newline = std::memchr(text.data(), '\n', span);
        const std::size_t plain =
            newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - text.data()) : span;
        std::memcpy(buffer_.get() + used_, text.data(), plain);
        used_ += plain;
        text.remove_prefix(plain);
        if (newline) {
            buffer_[used_++] = '\r';
            buffer_[used_++] = '\n';
            text.remove_prefix(1);
        }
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
