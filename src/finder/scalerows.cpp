#include "scalerows.h"

#include <QMetaObject>
#include <QPointer>

#include "host/host.h"
#include "libraryindex.h"

namespace gamutor {

ScaleRows::ScaleRows(Host& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("finderScaleRows"));
}

ScaleRows::~ScaleRows()
{
    stop();
}

std::shared_ptr<const LibraryIndex> ScaleRows::index()
{
    static const std::shared_ptr<const LibraryIndex> none = [] {
        std::shared_ptr<LibraryIndex> empty = LibraryIndex::build(Recordset());
        empty->setReady(false);
        return empty;
    }();
    const Recordset* rows = m_host.scaleRows();
    const Recordset::RowsStamp now = rows ? rows->rowsStamp() : Recordset::RowsStamp {};
    const bool current = m_index && m_index->stamp() == now;
    if (current || m_thread || m_ended)
        return m_index ? m_index : none;
    const auto [connectionText, source] = m_host.scaleSource();
    if (rows && connectionText.isEmpty()) {
        // Rows that come from no library file can only be read where they are.
        m_index = LibraryIndex::build(*rows);
        return m_index;
    }
    // Read over a connection of its own: the windows keep answering meanwhile.
    m_buildFor = now;
    m_stop = false;
    m_thread.reset(QThread::create([this, connectionText, source] {
        std::shared_ptr<LibraryIndex> index = connectionText.isEmpty()
            ? LibraryIndex::build(Recordset())
            : LibraryIndex::read(connectionText, source, &m_stop);
        if (m_stop)
            return;
        QMetaObject::invokeMethod(
            this, [this, index = std::move(index)]() mutable { built(std::move(index)); },
            Qt::QueuedConnection);
    }));
    m_thread->start();
    return m_index ? m_index : none;
}

void ScaleRows::built(std::shared_ptr<LibraryIndex> index)
{
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    if (m_ended)
        return;
    index->setStamp(m_buildFor);
    m_index = std::move(index);
    const Recordset* rows = m_host.scaleRows();
    const Recordset::RowsStamp now = rows ? rows->rowsStamp() : Recordset::RowsStamp {};
    if (!(now == m_buildFor))
        this->index(); // the host read its rows again meanwhile: the next one is on its way
    emit indexChanged();
}

void ScaleRows::stop()
{
    m_ended = true;
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
    m_thread.reset();
}

void ScaleRows::showEntryInKey(const LibraryIndex& index, std::uint32_t entry, int key)
{
    const Recordset* rows = m_host.scaleRows();
    int bookmark = rows ? index.rowIn(*rows, entry) : -1;
    if (bookmark < 0 && rows && m_host.readScaleRowsAgain()) {
        // A row the library gained after the host read its rows.
        rows = m_host.scaleRows();
        bookmark = rows ? index.rowIn(*rows, entry) : -1;
    }
    if (bookmark >= 0)
        m_host.ShowRowInKey(bookmark, key);
}

int ScaleRows::entryOfRow(const LibraryIndex& index, int bookmark) const
{
    const Recordset* rows = m_host.scaleRows();
    return rows ? index.entryAt(*rows, bookmark) : -1;
}

} // namespace gamutor
