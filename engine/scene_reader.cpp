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
    for (;;) {
        const int c = next();
        if (c < 0) {
            eof_ = true;
            break;
        }
        if (c == '\n')
            break;
        if (length == maxLineLength) {
            // Over-long line: keep its start, drop the rest of it.
            int rest = c;
            while (rest >= 0 && rest != '\n')
                rest = next();
            eof_ = rest < 0;
            break;
        }
        line_[length++] = static_cast<char>(c);
    }
    line_[length] = '\0';
    return {line_, std::strlen(line_)};
}
