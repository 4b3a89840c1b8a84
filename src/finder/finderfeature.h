#pragma once

namespace gamutor {

class Host;

// Tools ▸ "Scale Finder...", "Chords In This Scale..." and "Scales For This Chord...", after
// a separator; each window made at its first opening.
void InstallFinder(Host& host);

} // namespace gamutor
