#include "uifonts.h"

#include "platform/programstate.h"

namespace gamutor {

void InstallFontSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const QString& family : { QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif") }) {
        if (!mMain::FontExists(family))
            QFont::insertSubstitution(family, kSubstituteFamily);
    }
}

QFont UiFont(const QString& family, qreal points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace gamutor
