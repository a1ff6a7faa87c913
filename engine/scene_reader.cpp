#include "scene_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace {

constexpr std::size_t bufferSize = std::size_t{1} << 16;
constexpr char endOfText = 0x1A;

// Finds the first byte that a line can't simply be taken up to: a line end,
// a CR, the end-of-text byte or a NUL. Eight bytes at a time.
const char* firstSpecial(const char* p, const char* stop)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasByte = [](std::uint64_t word, std::uint8_t byte) {
        const std::uint64_t x = word ^ (ones * byte);
        return (x - ones) & ~x & highs;
    };
    for (; stop - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (hasByte(word, '\n') | hasByte(word, '\r') | hasByte(word, endOfText) | hasByte(word, 0))
            break;
    }
    for (; p != stop; ++p)
        if (*p == '\n' || *p == '\r' || *p == endOfText || *p == '\0')
            return p;
    return stop;
}

} // namespace

SceneReader::SceneReader(const std::filesystem::path& path) : buffer_(new char[bufferSize])
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return;
    file_.open(path, std::ios::in | std::ios::binary);
    ok_ = file_.is_open() && file_.good();
}

bool SceneReader::refill()
{
    if (textEnded_ || !file_)
        return false;
    file_.read(buffer_.get(), bufferSize);
    begin_ = 0;
    end_ = static_cast<std::size_t>(file_.gcount());
    return end_ > 0;
}

int SceneReader::next()
{
    for (;;) {
        if (begin_ == end_ && !refill()) {
            textEnded_ = true;
            return -1;
        }
        const char c = buffer_[begin_++];
        if (c == '\r')
            continue;
        if (c == endOfText) {
            textEnded_ = true;
            return -1;
        }
        return static_cast<unsigned char>(c);
    }
}

std::string_view SceneReader::readLine()
{
    std::size_t length = 0;
    if (eof_) {
        line_[0] = '\0';
        return {};
    }
    // Most lines lie whole in the buffer and hold nothing to drop: give them
    // as they stand there, ending in LF or CR LF.
    {
        const char* const start = buffer_.get() + begin_;
        const char* const stop = buffer_.get() + end_;
        const char* const special = firstSpecial(start, start + std::min(end_ - begin_, maxLineLength + 1));
        const auto taken = static_cast<std::size_t>(special - start);
        if (special != stop && taken <= maxLineLength) {
            if (*special == '\n') {
                begin_ += taken + 1;
                return {start, taken};
            }
            if (*special == '\r' && special + 1 != stop && special[1] == '\n') {
                begin_ += taken + 2;
                return {start, taken};
            }
        }
    }
    // Runs over the buffer a block at a time; next() stays for the rare
    // over-long line, whose rest is dropped.
    std::size_t text = std::string_view::npos; // length up to the first NUL
    for (;;) {
        if (begin_ == end_ && (textEnded_ || !refill())) {
            textEnded_ = true;
            eof_ = true;
            break;
        }
        const char* p = buffer_.get() + begin_;
        const char* const stop = buffer_.get() + end_;
        bool ended = false;
        while (p != stop) {
            const char c = *p++;
            if (c == '\n') {
                ended = true;
                break;
            }
            if (c == '\r')
                continue;
            if (c == endOfText) {
                textEnded_ = true;
                eof_ = true;
                ended = true;
                break;
            }
            if (length == maxLineLength) {
                // Over-long line: keep its start, drop the rest of it.
                begin_ = static_cast<std::size_t>(p - buffer_.get());
                int rest = static_cast<unsigned char>(c);
                while (rest >= 0 && rest != '\n')
                    rest = next();
                eof_ = rest < 0;
                line_[length] = '\0';
                return {line_, text == std::string_view::npos ? length : text};
            }
            if (c == '\0' && text == std::string_view::npos)
                text = length;
            line_[length++] = c;
        }
        begin_ = static_cast<std::size_t>(p - buffer_.get());
        if (ended)
            break;
    }
    line_[length] = '\0';
    return {line_, text == std::string_view::npos ? length : text};
}
