#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Script text collected in memory, "\n" line ends, numbers in the script's
// format (number_format.h). Held in chunks that never move once written, so a
// large text costs its size plus at most one chunk, not the doubling copy a
// single growing string would.
class TextBuffer {
  public:
    TextBuffer& operator<<(std::string_view text)
    {
        // Most pieces fit the last chunk: append there without a call.
        if (!chunks_.empty()) {
            std::string& chunk = chunks_.back();
            if (chunk.capacity() - chunk.size() >= text.size()) {
                chunk.append(text);
                size_ += text.size();
                return *this;
            }
        }
        return append(text);
    }
    TextBuffer& operator<<(const char* text) { return *this << std::string_view(text); }
    TextBuffer& operator<<(const std::string& text) { return *this << std::string_view(text); }
    TextBuffer& operator<<(char c) { return *this << std::string_view(&c, 1); }
    TextBuffer& operator<<(std::int32_t value);
    TextBuffer& operator<<(float value);
    TextBuffer& operator<<(double) = delete; // the script writes single precision only

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();

    const std::vector<std::string>& chunks() const { return chunks_; }

  private:
    TextBuffer& append(std::string_view text);

    std::vector<std::string> chunks_;
    std::size_t size_ = 0;
};
