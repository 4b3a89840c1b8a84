#pragma once

// The controls of a window found by their object names, as users' tools find them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "platform/datacontrol.h"
#include "platform/picturebox.h"

namespace gamutor::testing {

// True when the nearest window above object is window: a control of another window the
// window owns (the editor's buttons) is not one of its own. Menus are part of their window.
inline bool belongsTo(const QObject* object, const QObject* window)
{
    for (const QObject* p = object->parent(); p; p = p->parent()) {
        if (p == window)
            return true;
        if (p->isWidgetType() && static_cast<const QWidget*>(p)->isWindow()
            && !qobject_cast<const QMenu*>(p))
            return false;
    }
    return false;
}

// The window's control of that name; a missing one ends the test with its name.
template <class T, class W> T* control(const W& window, const QString& name)
{
    for (T* found : (*window).template findChildren<T*>(name)) {
        if (belongsTo(found, &*window))
            return found;
    }
    qFatal("the window has no control named %s", qPrintable(name));
    return nullptr;
}

// Fretboard position i (0 to 95), the picture box "img<i>".
template <class W> PictureBox* position(const W& window, int index)
{
    return control<PictureBox>(window, QStringLiteral("img%1").arg(index));
}

} // namespace gamutor::testing
