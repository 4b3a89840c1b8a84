// The program's own start-up, as main() and mMain::Main run it, ended at the first paint of
// its window. The program folder is the first argument: the probe is not built into it.
#include <QApplication>
#include <QDir>

#include "app/backgroundstep.h"
#include "app/mmain.h"
#include "firstpaint.h"

using namespace gamutor;

int main(int argc, char* argv[])
{
    mMain::BackgroundStep fontConfiguration(mMain::LoadFontConfiguration);
    QApplication app(argc, argv);
    fontConfiguration.finish();
    FirstPaintExit exitAtPaint;
    app.installEventFilter(&exitAtPaint);
    mMain::MainIn(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const int status = app.exec();
    mMain::EndApplication();
    return status;
}
