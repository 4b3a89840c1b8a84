#include "scalename.h"

namespace gamutor::library {

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool FoldAsciiCase(QStringView text, std::u16string& folded)
{
    folded.resize(std::size_t(text.size()));
    bool ascii = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        ascii = ascii && c < 0x80;
        folded[std::size_t(i)] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    return ascii;
}

QString ScaleNameKey(const QVariant& name)
{
    if (name.isNull())
        return {};
    std::u16string folded;
    FoldAsciiCase(name.toString(), folded);
    return QString::fromStdU16String(folded);
}

} // namespace gamutor::library
