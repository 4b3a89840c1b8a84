#pragma once

namespace gamutor {

class Host;

// Tools ▸ "Practice...": the practice window, made at its first opening.
void InstallPractice(Host& host);

} // namespace gamutor
