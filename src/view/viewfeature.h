#pragma once

namespace gamutor {

class Host;

// The View menu: Tuning, Left-Handed, Labels, Frets and Spelling, with the stored choices put
// on the host.
void InstallView(Host& host);

} // namespace gamutor
