#pragma once

#include <QObject>
#include <QStringList>

namespace gamutor {

class Host;

// Install (the Tools item and the window's "Install..." button): merges every data pack of
// the DataPacks folders into the library, in name order, while the window lets go of it.
class DataPacks : public QObject {
    Q_OBJECT
public:
    explicit DataPacks(Host& host);

    void cmdInstall_Click();
    void mInstall_Click() { cmdInstall_Click(); }
    // Merges the packs found and returns their paths.
    QStringList GetAvailableDataPacks();
    // How long a pack's merge runs before Install shows its progress (500 ms unless set).
    void setInstallProgressDelay(int milliseconds);

private:
    Host& m_host;
    int m_progressDelayMs = 500;
};

// Adds the command to the host; its DataPacks object belongs to the host's window.
void InstallDataPacks(Host& host);

} // namespace gamutor
