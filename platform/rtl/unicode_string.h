#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// UTF-16 text, the string type of the window framework's run-time library.
// Built from UTF-8 (malformed bytes become U+FFFD) or from UTF-16 as given.
class UnicodeString {
  public:
    UnicodeString() = default;
    UnicodeString(const char* utf8);
    UnicodeString(const std::string& utf8);
    UnicodeString(const char16_t* utf16);
    UnicodeString(std::u16string utf16);

    bool IsEmpty() const { return text_.empty(); }
    std::size_t Length() const { return text_.size(); }
    const std::u16string& utf16() const { return text_; }

    // Unpaired surrogates become U+FFFD.
    std::string toUtf8() const;

    // The file-system path this text names, or nothing when it names none:
    // an unpaired surrogate or a NUL character can't reach the file system.
    std::optional<std::filesystem::path> toPath() const;

    UnicodeString& operator+=(const UnicodeString& other);
    friend UnicodeString operator+(UnicodeString a, const UnicodeString& b) { return a += b; }
    friend bool operator==(const UnicodeString&, const UnicodeString&) = default;
    friend auto operator<=>(const UnicodeString&, const UnicodeString&) = default;

  private:
    std::u16string text_;
};
