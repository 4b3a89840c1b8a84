#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/recordset.h"

namespace gamutor {

class Host;
class LibraryIndex;

// The host's rows as pitch-class masks for the finder's windows; the windows share one.
// Made on a thread of its own, over a connection of its own, once the host's rows have
// changed (their rows stamp): until the new one comes (indexChanged) index() gives the last
// one, or at first one of no rows that is not ready(). An index read that way may be newer
// than the host's rows (the editor stores rows and the host reads its own again later): an
// entry's row in the host is found again by its ScaleID (showEntryInKey, entryOfRow).
class ScaleRows : public QObject {
    Q_OBJECT
public:
    explicit ScaleRows(Host& host, QObject* parent = nullptr);
    // Stops a build under way and waits for its thread.
    ~ScaleRows() override;

    Host& host() const { return m_host; }
    std::shared_ptr<const LibraryIndex> index();
    // The index's entry shown in the key, found in the host's rows by its ScaleID; rows the
    // library gained after the host read its own make the host read them again.
    void showEntryInKey(const LibraryIndex& index, std::uint32_t entry, int key);
    // The entry of the host's row at a bookmark; -1 when the index lacks it.
    int entryOfRow(const LibraryIndex& index, int bookmark) const;
    // Ends a build under way, waits for its thread, and starts none again (the windows
    // are going).
    void stop();

signals:
    // A new index() has come.
    void indexChanged();

private:
    void built(std::shared_ptr<LibraryIndex> index);

    Host& m_host;
    std::shared_ptr<const LibraryIndex> m_index;
    // The build under way (one at a time) and the host's rows stamp it was started for.
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop { false };
    Recordset::RowsStamp m_buildFor;
    bool m_ended = false;
};

} // namespace gamutor
