#pragma once

#include <QString>

namespace gamutor {

// Whether the text holds a C0 or C1 control character or a bidirectional override or
// isolate (U+202A-202E, U+2066-2069): characters that can ring, move the cursor or show
// a name reversed.
bool HasControlCharacters(const QString& text);

// The text without those characters; a tab or line break becomes a space, so that words
// it separated stay apart.
QString StripControlCharacters(const QString& text);

} // namespace gamutor
