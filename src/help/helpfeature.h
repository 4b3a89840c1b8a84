#pragma once

namespace gamutor {

class Host;

// Help ▸ Help (and F1): the help file in a window beside the main window; Help ▸ About.
void InstallHelp(Host& host);

} // namespace gamutor
