#pragma once

namespace gamutor {

class Host;

// Tools ▸ Search: the search dialogue, which moves the window's cursor to a matching name.
void InstallSearch(Host& host);

} // namespace gamutor
