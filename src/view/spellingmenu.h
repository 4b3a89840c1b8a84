#pragma once

#include <QObject>

#include "host/host.h"

class QAction;

namespace gamutor {

// View ▸ Spelling, kept in the user's settings.
SpellingChoice LoadSpellingChoice();
void SaveSpellingChoice(const SpellingChoice& choice);

// View ▸ Spelling: "Sharps" or "By Key", and "Enharmonic Key". Puts the stored choice on the
// host; a choice made in the menu is stored and shown.
class SpellingMenu : public QObject {
    Q_OBJECT
public:
    explicit SpellingMenu(Host& host);

private:
    void choose(SpellingChoice choice);
    // Checks the items that match the host's choice.
    void showChoice();

    Host& m_host;
    QAction* m_sharps = nullptr;
    QAction* m_byKey = nullptr;
    QAction* m_enharmonicKey = nullptr;
};

} // namespace gamutor
