#pragma once

#include <memory>

namespace gamutor {

class Host;
class LibraryIndex;

// The host's rows as pitch-class masks for the finder's windows, made again only when the
// rows have changed; the windows share one.
class ScaleRows {
public:
    explicit ScaleRows(Host& host)
        : m_host(host)
    {
    }

    Host& host() const { return m_host; }
    std::shared_ptr<const LibraryIndex> index();

private:
    Host& m_host;
    std::shared_ptr<const LibraryIndex> m_index;
};

} // namespace gamutor
