// The reference for the start-up benchmark: a bare Qt Widgets window of the main window's
// size with one label, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "firstpaint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaintExit exitAtPaint;
    app.installEventFilter(&exitAtPaint);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Gamutor"), &window);
    window.setCentralWidget(label);
    window.setFixedSize(1069, 585 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
