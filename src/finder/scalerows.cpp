#include "scalerows.h"

#include "host/host.h"
#include "libraryindex.h"
#include "platform/recordset.h"

namespace gamutor {

std::shared_ptr<const LibraryIndex> ScaleRows::index()
{
    static const Recordset none;
    const Recordset* rows = m_host.scaleRows();
    if (!rows)
        rows = &none;
    if (!m_index || !(m_index->stamp() == rows->rowsStamp()))
        m_index = LibraryIndex::build(*rows);
    return m_index;
}

} // namespace gamutor
