// The Search dialogue of the Tools menu.
#include <QLineEdit>
#include <QPointer>

#include "frmgamutor.h"
#include "library/frmsearch.h"
#include "platform/messageservice.h"

namespace gamutor {

void frmGamutor::mSearch_Click()
{
    QPointer<frmSearch> form = frmSearch::Load(Data1, this);
    form->Cancelled = false;
    form->exec();
    // The window's own ways of closing all set Cancelled: the message only comes when it
    // was closed from outside.
    if (form && !form->Cancelled)
        showMessage(QStringLiteral("Searching for: ") + form->txtSearch->text());
    frmSearch::UnloadSearch();
}

} // namespace gamutor
