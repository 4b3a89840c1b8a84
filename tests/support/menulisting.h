#pragma once

// A menu's items in order, as tests compare them: "objectName: caption" for each item (a
// submenu by its menu's name), "-" for a separator, a submenu's items indented below it.

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace gamutor::testing {

inline void ListMenuItems(const QMenu* menu, const QString& indent, QStringList& out)
{
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            out << indent + QStringLiteral("-");
        else
            out << indent
                    + (action->menu() ? static_cast<const QObject*>(action->menu()) : action)
                          ->objectName()
                    + QStringLiteral(": ") + action->text();
        if (action->menu())
            ListMenuItems(action->menu(), indent + QStringLiteral("  "), out);
    }
}

inline QStringList MenuItems(const QMenu* menu)
{
    QStringList out;
    ListMenuItems(menu, QString(), out);
    return out;
}

} // namespace gamutor::testing
