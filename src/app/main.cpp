#include <QApplication>

#include "app/mmain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gamutor::mMain::Main();
    return app.exec();
}
