/*
 * Appends to a text held in chunks. When the last chunk is full, a new one is started with twice
 * that chunk's capacity, from 256 up to 1 MiB. Text fills the chunks in order, so each chunk
 * continues the previous one.
 */
#include "text_buffer.h"

#include "number_format.h"

#include <algorithm>

namespace {

// Small surfaces stay small; big ones grow to chunks of 1 MiB.
constexpr std::size_t firstChunk = 256;
constexpr std::size_t largestChunk = std::size_t{1} << 20;

} // namespace

TextBuffer& TextBuffer::append(std::string_view text)
{
    size_ += text.size();
    while (!text.empty()) {
        // A piece that only partly fits fills the rest of the last chunk first; the loop then
        // opens a new chunk for the remainder.
        if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) {
            const std::size_t capacity =
                chunks_.empty() ? firstChunk : std::min(largestChunk, chunks_.back().capacity() * 2);
            // reserve may give more than was asked for; the next chunk doubles the capacity
            // actually granted.
            chunks_.emplace_back().reserve(std::max(capacity, firstChunk));
        }
        std::string& chunk = chunks_.back();
        const std::size_t take = std::min(text.size(), chunk.capacity() - chunk.size());
        chunk.append(text.data(), take);
        text.remove_prefix(take);
    }
    return *this;
}

TextBuffer& TextBuffer::operator<<(std::int32_t value)
{
    char text[maxNumberLength];
    return *this << std::string_view(text, formatInteger(value, text));
}

TextBuffer& TextBuffer::operator<<(float value)
{
    char text[maxNumberLength];
    return *this << std::string_view(text, formatFloat(value, text));
}

void TextBuffer::clear()
{
    chunks_.clear();
    // Releases the vector's own storage as well, as drain promises.
    chunks_.shrink_to_fit();
    size_ = 0;
}
