#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "runerror.h"

namespace gamutor {

// The user's choices in the desktop's settings store (organisation and application
// "Gamutor"). Every value is read with a default and a check, so a damaged or hand-edited
// store can only bring back the default of the choice it damaged. Each feature keeps its
// typed choices in a small struct of its own that reads and writes through these.
class UserSettings {
public:
    UserSettings();

    // A whole number in [min, max]; anything else (missing, text, out of range) gives def.
    int readInt(const QString& key, int def, int min, int max) const;
    bool readBool(const QString& key, bool def) const;
    // One of the allowed texts, compared exactly; anything else gives def.
    QString readChoice(const QString& key, const QString& def, const QStringList& allowed) const;
    // Any text; a missing or non-text value gives def.
    QString readText(const QString& key, const QString& def) const;

    // Whether the store could be read: a file that cannot be opened gives every choice its
    // default, one with lines that are not settings keeps only the values it could read.
    enum class State { Readable, Unreadable, Damaged };
    State state() const;
    QString fileName() const;

    void write(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes pending changes to the store now (they are also written on destruction). A
    // store that cannot be written is kept as it was; the first such failure of a run is
    // also told in a message naming the file and the reason.
    RunError sync();

private:
    QSettings m_store;
};

} // namespace gamutor
