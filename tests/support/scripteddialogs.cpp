#include "scripteddialogs.h"

namespace gamutor::testing {

QStringList ScriptedDialogs::chooseFilesToOpen(QWidget*, const OpenRequest& request)
{
    openRequests.push_back(request);
    return filesToOpen.isEmpty() ? QStringList() : filesToOpen.dequeue();
}

std::optional<SaveAnswer> ScriptedDialogs::chooseFileToSave(QWidget*, const SaveRequest& request)
{
    saveRequests.push_back(request);
    return filesToSave.isEmpty() ? std::nullopt : filesToSave.dequeue();
}

std::optional<int> ScriptedDialogs::chooseImageScale(QWidget*, int suggested)
{
    suggestedScales.push_back(suggested);
    return scales.isEmpty() ? std::optional<int>(suggested) : scales.dequeue();
}

bool ScriptedDialogs::setUpPrinter(QPrinter& printer, QWidget*)
{
    ++printRequests;
    return !printSetUps.isEmpty() && printSetUps.dequeue()(printer);
}

bool ScriptedDialogs::openUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    return urlsOpen;
}

ScopedDialogs::ScopedDialogs()
    : ScopedDialogs(std::make_unique<ScriptedDialogs>())
{
}

ScopedDialogs::ScopedDialogs(std::unique_ptr<ScriptedDialogs> script)
    : m_script(script.get())
    , m_previous(setUserDialogs(std::move(script)))
{
}

ScopedDialogs::~ScopedDialogs()
{
    setUserDialogs(std::move(m_previous));
}

} // namespace gamutor::testing
