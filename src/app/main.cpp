#include <QApplication>

#include "app/mmain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!gamutor::mMain::Main())
        return 1;
    return app.exec();
}
