#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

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
    // Replaces the file dialog of Import Scales; tests choose their files through it.
    void setScaleFileChooser(std::function<QStringList(QWidget*)> chooser);

private:
    Host& m_host;
    // Empty for the file dialog.
    std::function<QStringList(QWidget*)> m_chooseScaleFiles;
};

// Adds the command to the host; its ScaleImport object belongs to the host's window.
void InstallScaleImport(Host& host);

} // namespace gamutor
