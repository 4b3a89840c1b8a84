#pragma once

namespace gamutor {

class Host;

// File ▸ Export PDF..., Export Image... and Export MusicXML...: the window as a page or an
// image, the scale as a score.
void InstallExport(Host& host);

} // namespace gamutor
