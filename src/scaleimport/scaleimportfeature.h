#pragma once

#include <QObject>

class QWidget;

namespace gamutor {

class Host;

// File ▸ Import Scales...: scale lists and Scala files read, shown in a preview and the
// rows chosen there written into the library.
class ScaleImport : public QObject {
    Q_OBJECT
public:
    explicit ScaleImport(Host& host);

    void mImportScales_Click();

private:
    Host& m_host;
};

// Adds the command to the host; its ScaleImport object belongs to the host's window.
void InstallScaleImport(Host& host);

} // namespace gamutor
