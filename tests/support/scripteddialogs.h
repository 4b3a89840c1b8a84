#pragma once

// Stands in for every dialog that asks the user something other than a message: keeps
// what was asked and answers from a script, so that no test waits for a person.

#include <QList>
#include <QQueue>
#include <QUrl>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "platform/userdialogs.h"

namespace gamutor::testing {

class ScriptedDialogs : public UserDialogs {
public:
    QStringList chooseFilesToOpen(QWidget* parent, const OpenRequest& request) override;
    std::optional<SaveAnswer> chooseFileToSave(
        QWidget* parent, const SaveRequest& request) override;
    std::optional<int> chooseImageScale(QWidget* parent, int suggested) override;
    bool setUpPrinter(QPrinter& printer, QWidget* parent) override;
    bool openUrl(const QUrl& url) override;

    // Answers, each used once and in order. No answer left cancels the dialog; the scale
    // question then takes what it suggests, and a link is taken.
    QQueue<QStringList> filesToOpen;
    QQueue<std::optional<SaveAnswer>> filesToSave;
    QQueue<std::optional<int>> scales;
    // Sets up the printer as a person would and says whether they asked to print.
    QQueue<std::function<bool(QPrinter& printer)>> printSetUps;
    bool urlsOpen = true;

    // What was asked.
    QVector<OpenRequest> openRequests;
    QVector<SaveRequest> saveRequests;
    QVector<int> suggestedScales;
    int printRequests = 0;
    QList<QUrl> openedUrls;
};

// Installs a script for the lifetime of the object and puts the previous dialogs back.
class ScopedDialogs {
public:
    ScopedDialogs();
    // A script of a test's own kind.
    explicit ScopedDialogs(std::unique_ptr<ScriptedDialogs> script);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

    ScriptedDialogs* operator->() { return m_script; }
    ScriptedDialogs& operator*() { return *m_script; }
    // The dialogs in force before, for a script that passes some questions on.
    UserDialogs& replaced() { return *m_previous; }

    // Shorthands for the next answer of each kind.
    void answerOpen(const QStringList& paths) { m_script->filesToOpen.enqueue(paths); }
    void answerSave(const QString& path, int filter = 0)
    {
        m_script->filesToSave.enqueue(SaveAnswer { path, filter });
    }
    void answerPrint(std::function<bool(QPrinter& printer)> setUp)
    {
        m_script->printSetUps.enqueue(std::move(setUp));
    }

private:
    ScriptedDialogs* m_script = nullptr;
    std::unique_ptr<UserDialogs> m_previous;
};

} // namespace gamutor::testing
