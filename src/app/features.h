#pragma once

namespace gamutor {

class Host;

// Installs every feature on the main window, in the order the menus show their items.
void InstallFeatures(Host& host);

} // namespace gamutor
