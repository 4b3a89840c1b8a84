#include "features.h"

#include "finder/finderfeature.h"
#include "host/host.h"
#include "practice/practicefeature.h"
#include "view/viewfeature.h"

namespace gamutor {

namespace {

// Each feature appends its items to the menus it uses, so this order is the menus' order:
// in Tools the finder's items come before "Practice...".
constexpr InstallFeature kFeatures[] = {
    InstallView,
    InstallFinder,
    InstallPractice,
};

} // namespace

void InstallFeatures(Host& host)
{
    for (InstallFeature install : kFeatures)
        install(host);
}

} // namespace gamutor
