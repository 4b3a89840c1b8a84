#include "viewfeature.h"

#include "spellingmenu.h"
#include "viewmenu.h"

namespace gamutor {

void InstallView(Host& host)
{
    new ViewMenu(host); // Tuning, Left-Handed, Labels, Frets
    new SpellingMenu(host);
}

} // namespace gamutor
