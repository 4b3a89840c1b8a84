#pragma once

namespace gamutor {

class Host;

// Tools ▸ Editor and the window's "Editor" button: the scale editor beside the main
// window, which shows what the editor stored once it closes.
void InstallEditor(Host& host);

} // namespace gamutor
