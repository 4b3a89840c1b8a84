#include <QApplication>

#include "app/mmain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gamutor::mMain::Main();
    const int status = app.exec();
    gamutor::mMain::EndApplication();
    return status;
}
