#pragma once

// Between the run-time library's text and Qt's; both are UTF-16. Private to
// the layer.
#include "unicode_string.h"

#include <QString>

inline QString toQString(const UnicodeString& text)
{
    const std::u16string& units = text.utf16();
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

inline UnicodeString toUnicodeString(const QString& text)
{
    return UnicodeString(
        std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}
