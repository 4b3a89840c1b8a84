#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "sitemap.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace gamutor {

class ChmFile;

// A text browser that takes every page, stylesheet and picture from one help file, so that
// the links between topics resolve inside it.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setHelpFile(const ChmFile* file) { m_file = file; }
    QVariant loadResource(int type, const QUrl& name) override;

    // The address of a topic of the help file ("intro.html" -> "chm:/intro.html").
    static QUrl topicUrl(const QString& topic);
    // The topic an address names ("chm:/intro.html#x" -> "/intro.html"); empty if none.
    static QString topicOf(const QUrl& url);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void followLink(const QUrl& url);
    const ChmFile* m_file = nullptr;
    // The page being shown or loaded. source() names the new page only once it is loaded,
    // too late for resolving the addresses of its own stylesheet and pictures.
    QUrl m_current;
};

// The program's help window: the table of contents and the index beside the topic shown.
// One instance per owner window, a separate top-level window that does not block its owner.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);
    ~HelpWindow() override;

    // Reads the help file and shows its default topic; false, with the window left as it
    // was, when the file cannot be read or has no topic to show.
    bool openFile(const QString& path);
    void showHome();

    QString fileName() const { return m_path; }
    QString homeTopic() const { return m_home; }
    // The topic shown, as a path inside the help file ("/intro.html").
    QString currentTopic() const;

    HelpBrowser* browser() const { return m_browser; }
    QTreeWidget* contents() const { return m_contents; }
    QListWidget* index() const { return m_index; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }
    QAction* homeAction() const { return m_homeAction; }

private:
    void fillContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent);
    void openItemTopic(const QString& local);
    void selectInContents(const QUrl& url);

    std::unique_ptr<ChmFile> m_file;
    QString m_path;
    QString m_home;
    HelpBrowser* m_browser = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QListWidget* m_index = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_homeAction = nullptr;
};

} // namespace gamutor
