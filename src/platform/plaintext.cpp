#include "plaintext.h"

namespace gamutor {

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e)
        || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

bool HasControlCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (isControl(c.unicode()))
            return true;
    }
    return false;
}

QString StripControlCharacters(const QString& text)
{
    if (!HasControlCharacters(text))
        return text;
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            clean += u' ';
        else if (!isControl(c.unicode()))
            clean += c;
    }
    return clean;
}

} // namespace gamutor
