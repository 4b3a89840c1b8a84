// HostEvents has no code of its own; this file gives the target its one source.
#include "host.h"
