#pragma once

#include "unicode_string.h"

#include <stdexcept>

// The run-time library's exception class: a message shown to the user.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const UnicodeString& message) : std::runtime_error(message.toUtf8()), Message(message) {}

    UnicodeString Message;
};
