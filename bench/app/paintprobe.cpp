// Loaded into the shipped program (LD_PRELOAD) by the start-up benchmark: once the
// application object exists it watches for the main window's first paint, then says so and
// ends the program. Nothing of the program's own start-up is copied or changed.
#include <QCoreApplication>

#include "firstpaint.h"

namespace {

void watchForTheFirstPaint()
{
    static FirstPaintExit* watcher = new FirstPaintExit;
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
