#pragma once

// Stands in for the export's save dialog and size question: keeps what was asked and
// answers from a script, so that no test waits for a person.

#include <QQueue>
#include <QVector>
#include <memory>
#include <optional>

#include "export/exportdialogs.h"

namespace gamutor::testing {

class ScriptedExportDialogs : public ExportDialogs {
public:
    std::optional<SaveAnswer> chooseFile(QWidget*, const SaveRequest& request) override
    {
        requests.push_back(request);
        return files.isEmpty() ? std::nullopt : files.dequeue();
    }
    std::optional<int> chooseScale(QWidget*, int suggested) override
    {
        suggestedScales.push_back(suggested);
        return scales.isEmpty() ? std::optional<int>(suggested) : scales.dequeue();
    }

    // Answers, used in order; no answer left is a cancel of the save dialog, and the size
    // question then takes what it suggests.
    QQueue<std::optional<SaveAnswer>> files;
    QQueue<std::optional<int>> scales;
    // What was asked.
    QVector<SaveRequest> requests;
    QVector<int> suggestedScales;
};

// Installs the script for the lifetime of the object and puts the previous dialogs back.
class ScopedExportDialogs {
public:
    ScopedExportDialogs()
    {
        auto script = std::make_unique<ScriptedExportDialogs>();
        m_script = script.get();
        m_previous = setExportDialogs(std::move(script));
    }
    ~ScopedExportDialogs() { setExportDialogs(std::move(m_previous)); }
    ScopedExportDialogs(const ScopedExportDialogs&) = delete;
    ScopedExportDialogs& operator=(const ScopedExportDialogs&) = delete;

    ScriptedExportDialogs* operator->() { return m_script; }
    // Answers the next save dialog with path and the filter of that index.
    void answer(const QString& path, int filter = 0)
    {
        m_script->files.enqueue(SaveAnswer { path, filter });
    }

private:
    ScriptedExportDialogs* m_script = nullptr;
    std::unique_ptr<ExportDialogs> m_previous;
};

} // namespace gamutor::testing
