#include "scene_reader.h"

#include <cstring>
#include <system_error>

namespace {

constexpr std::size_t bufferSize = std::size_t{1} << 20;
constexpr char endOfText = 0x1A;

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
