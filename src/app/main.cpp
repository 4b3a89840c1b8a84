#include <QApplication>

#include "app/earlystart.h"
#include "app/mmain.h"

int main(int argc, char* argv[])
{
    gamutor::mMain::EarlyStart early;
    QApplication app(argc, argv);
    early.finish();
    if (!gamutor::mMain::Main())
        return 1;
    const int status = app.exec();
    gamutor::mMain::EndApplication();
    return status;
}
