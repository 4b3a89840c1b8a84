#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <string>

// How the library tidies and compares scale names.
namespace gamutor::library {

// The text without its leading and trailing spaces; other white space is kept.
QString TrimSpaces(const QString& text);

// The text with its ASCII letters in capitals, as the engine's NOCASE comparison folds
// them; other characters are kept. Returns false when the text holds a character beyond
// ASCII, which callers that want full case folding then handle themselves.
bool FoldAsciiCase(QStringView text, std::u16string& folded);

// Two scale names are the same name when their keys are equal: letter case is ignored as
// the library's name index ignores it, and a null name is looked for as the empty text.
QString ScaleNameKey(const QVariant& name);

} // namespace gamutor::library
