// The window as the features' Host: where their menu items go, and what they read of it.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "frmgamutor.h"
#include "frmgamutor_p.h"
#include "platform/datacontrol.h"

namespace gamutor {

namespace {

// The first part of the Tools menu, the features' items among the window's own, in the
// order the menu lists them. Items not named here follow the window's own.
const QStringList kToolsOrder = { QStringLiteral("mEditor"), QStringLiteral("mUpdate"),
    QStringLiteral("mSearch"), QStringLiteral("seperator1"), QStringLiteral("mListen"),
    QStringLiteral("mPrint"), QStringLiteral("seperator2"), QStringLiteral("mInstall"),
    QStringLiteral("separator3"), QStringLiteral("mViewNotes") };

} // namespace

HostEvents* frmGamutor::events()
{
    return d->events;
}

QMenu* frmGamutor::menu(HostMenu which)
{
    switch (which) {
    case HostMenu::File:
        return mFileMenu;
    case HostMenu::Tools:
        return mFile;
    case HostMenu::View:
        return mView;
    case HostMenu::Help:
        return mHelp;
    }
    return mFile;
}

void frmGamutor::addMenuItem(HostMenu which, QAction* item)
{
    QMenu* target = menu(which);
    if (which == HostMenu::File) {
        for (QAction* action : target->actions())
            if (action->objectName() == QLatin1String("mFileExitSeparator")) {
                target->insertAction(action, item);
                return;
            }
    }
    if (which == HostMenu::Tools) {
        const qsizetype place = kToolsOrder.indexOf(item->objectName());
        if (place >= 0)
            for (QAction* action : target->actions())
                if (kToolsOrder.indexOf(action->objectName()) > place) {
                    target->insertAction(action, item);
                    return;
                }
    }
    target->addAction(item);
}

const Recordset* frmGamutor::scaleRows() const
{
    return Data1 ? Data1->recordset() : nullptr;
}

SpellingChoice frmGamutor::spellingChoice() const
{
    return { spelling(), enharmonicKey() };
}

void frmGamutor::setSpellingChoice(SpellingChoice choice)
{
    setSpelling(choice.spelling);
    setEnharmonicKey(choice.enharmonicKey);
}

QString frmGamutor::scaleDescription() const
{
    return lblScaleDescription->text();
}

void frmGamutor::composePage(PageCanvas& canvas, bool asOnScreen)
{
    ComposePage(canvas, asOnScreen ? CaptionStyle::AsOnScreen : CaptionStyle::Printed);
}

} // namespace gamutor
