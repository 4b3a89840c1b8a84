#include "helpwindow.h"

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "chmfile.h"
#include "platform/userdialogs.h"

namespace gamutor {

namespace {

const QString kScheme = QStringLiteral("chm");
constexpr int kTopicRole = Qt::UserRole;

QString decodeHtml(const QByteArray& bytes)
{
    // Pages declare their character set; without one they are taken as UTF-8, and text that
    // is not valid UTF-8 as the 8-bit set such files were usually written in.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

bool isPage(const QString& path)
{
    return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

std::vector<SitemapEntry> readSitemap(const ChmFile& file, const QString& name)
{
    if (name.isEmpty())
        return {};
    const auto bytes = file.read(name);
    return bytes ? parseSitemap(decodeHtml(*bytes)) : std::vector<SitemapEntry> {};
}

QString firstTopic(const ChmFile& file, const std::vector<SitemapEntry>& entries)
{
    for (const auto& e : entries) {
        const QString path = HelpBrowser::topicOf(HelpBrowser::topicUrl(e.local));
        if (!e.local.isEmpty() && file.contains(path))
            return path;
        const QString inner = firstTopic(file, e.children);
        if (!inner.isEmpty())
            return inner;
    }
    return {};
}

// The file's own default topic; failing that the first entry of its contents, failing
// that the first page it holds.
QString chooseHomeTopic(const ChmFile& file, const std::vector<SitemapEntry>& contents)
{
    const QString stated = HelpBrowser::topicOf(HelpBrowser::topicUrl(file.defaultTopic()));
    if (!file.defaultTopic().isEmpty() && file.contains(stated))
        return stated;
    const QString fromContents = firstTopic(file, contents);
    if (!fromContents.isEmpty())
        return fromContents;
    for (const QString& path : file.files())
        if (isPage(path))
            return path;
    return {};
}

void collectIndex(
    const std::vector<SitemapEntry>& entries, QListWidget* list, const QString& prefix)
{
    for (const auto& e : entries) {
        const QString label = prefix.isEmpty() ? e.name : prefix + QStringLiteral(", ") + e.name;
        if (!e.local.isEmpty()) {
            auto* item = new QListWidgetItem(label, list);
            item->setData(kTopicRole, ChmFile::normalizedPath(e.local));
        }
        collectIndex(e.children, list, label);
    }
}

} // namespace

// ---- HelpBrowser -----------------------------------------------------------------------

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    // Links are followed here so that an address outside the help file is never fetched
    // as if it were a topic.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

QUrl HelpBrowser::topicUrl(const QString& topic)
{
    QString path = ChmFile::normalizedPath(topic);
    QString fragment;
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = path.mid(hash + 1);
        path.truncate(hash);
    }
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(path);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

QString HelpBrowser::topicOf(const QUrl& url)
{
    if (url.scheme() != kScheme)
        return {};
    return ChmFile::normalizedPath(url.path());
}

namespace {

QImage blankImage()
{
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? m_current.resolved(name) : name;
    const QString topic = topicOf(url);
    // An empty value, never a null one: for a null value, or an image that does not load,
    // the document reads the name itself, a local file or any path a page names.
    const QVariant nothing
        = type == QTextDocument::ImageResource ? QVariant(blankImage()) : QVariant(QString(""));
    if (!m_file || topic.isEmpty())
        return nothing;
    const auto bytes = m_file->read(topic);
    if (!bytes)
        return nothing;
    switch (type) {
    case QTextDocument::HtmlResource:
        return decodeHtml(*bytes);
    case QTextDocument::StyleSheetResource:
        return QString::fromUtf8(*bytes);
    case QTextDocument::ImageResource: {
        const QImage image = QImage::fromData(*bytes);
        return image.isNull() ? nothing : QVariant(image);
    }
    default:
        return *bytes;
    }
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    m_current = name.isRelative() ? m_current.resolved(name) : name;
    QTextBrowser::doSetSource(m_current, type);
}

void HelpBrowser::followLink(const QUrl& link)
{
    const QUrl url = link.isRelative() ? m_current.resolved(link) : link;
    if (url.scheme() == kScheme) {
        setSource(url);
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        userDialogs().openUrl(url);
}

// ---- HelpWindow ------------------------------------------------------------------------

HelpWindow::HelpWindow(QWidget* owner)
    : QMainWindow(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Gamutor Help"));
    resize(960, 680);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setColumnCount(1);

    m_index = new QListWidget(this);
    m_index->setObjectName(QStringLiteral("helpIndex"));

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_contents, tr("Contents"));
    m_tabs->addTab(m_index, tr("Index"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 260, 700 });
    setCentralWidget(splitter);

    auto* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("helpNavigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    m_homeAction = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"));
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_homeAction, &QAction::triggered, this, &HelpWindow::showHome);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::selectInContents);
    connect(m_contents, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem* item) { openItemTopic(item->data(0, kTopicRole).toString()); });
    connect(m_contents, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem* item) { openItemTopic(item->data(0, kTopicRole).toString()); });
    connect(m_index, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { openItemTopic(item->data(kTopicRole).toString()); });
    connect(m_index, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { openItemTopic(item->data(kTopicRole).toString()); });
}

HelpWindow::~HelpWindow()
{
    // The browser may still ask for resources while it is taken down; it must not reach a
    // file that is already closed.
    m_browser->setHelpFile(nullptr);
}

bool HelpWindow::openFile(const QString& path)
{
    std::unique_ptr<ChmFile> file = ChmFile::open(path);
    if (!file)
        return false;
    const auto contents = readSitemap(*file, file->contentsFile());
    const QString home = chooseHomeTopic(*file, contents);
    if (home.isEmpty() || !file->read(home))
        return false;

    m_file = std::move(file);
    m_path = path;
    m_home = home;
    m_browser->setHelpFile(m_file.get());

    m_contents->clear();
    fillContents(contents, nullptr);
    m_contents->expandToDepth(0);
    m_index->clear();
    collectIndex(readSitemap(*m_file, m_file->indexFile()), m_index, QString());
    m_tabs->setTabEnabled(1, m_index->count() > 0);

    const QString title = m_file->title();
    setWindowTitle(title.isEmpty() ? tr("Gamutor Help") : title);

    // A file read afresh starts a new history at its default topic, read from the new file
    // even when the same address was shown before.
    const QUrl homeUrl = HelpBrowser::topicUrl(m_home);
    if (m_browser->source() == homeUrl)
        m_browser->reload();
    else
        m_browser->setSource(homeUrl);
    m_browser->clearHistory();
    return true;
}

void HelpWindow::showHome()
{
    if (!m_home.isEmpty())
        m_browser->setSource(HelpBrowser::topicUrl(m_home));
}

QString HelpWindow::currentTopic() const
{
    return HelpBrowser::topicOf(m_browser->source());
}

void HelpWindow::fillContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent)
{
    for (const auto& e : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, e.name);
        if (!e.local.isEmpty())
            item->setData(0, kTopicRole, ChmFile::normalizedPath(e.local));
        fillContents(e.children, item);
    }
}

void HelpWindow::openItemTopic(const QString& local)
{
    if (local.isEmpty())
        return;
    const QUrl url = HelpBrowser::topicUrl(local);
    // The entry of the topic already shown goes back to its top.
    if (HelpBrowser::topicOf(url) == currentTopic() && !url.hasFragment()) {
        m_browser->verticalScrollBar()->setValue(0);
        return;
    }
    m_browser->setSource(url);
}

void HelpWindow::selectInContents(const QUrl& url)
{
    const QString topic = HelpBrowser::topicOf(url);
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QString local = (*it)->data(0, kTopicRole).toString();
        if (!local.isEmpty() && HelpBrowser::topicOf(HelpBrowser::topicUrl(local)) == topic) {
            const QSignalBlocker block(m_contents);
            m_contents->setCurrentItem(*it);
            return;
        }
    }
}

} // namespace gamutor
