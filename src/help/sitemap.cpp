#include "sitemap.h"

#include <QHash>
#include <QRegularExpression>

namespace gamutor {

namespace {

QString decodeEntities(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    static const QHash<QString, QString> named = {
        { QStringLiteral("amp"), QStringLiteral("&") },
        { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") },
        { QStringLiteral("quot"), QStringLiteral("\"") },
        { QStringLiteral("apos"), QStringLiteral("'") },
        { QStringLiteral("nbsp"), QString(QChar(0xA0)) },
    };
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString body = m.captured(1);
        QString replacement = m.captured(0);
        if (body.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = body.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                ? body.mid(2).toUInt(&ok, 16)
                : body.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF)
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else if (named.contains(body.toLower())) {
            replacement = named.value(body.toLower());
        }
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += replacement;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QHash<QString, QString> attributes(const QString& text)
{
    static const QRegularExpression attr(
        QStringLiteral(R"re(([A-Za-z_][\w:-]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    QHash<QString, QString> out;
    for (auto it = attr.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString value = m.captured(2);
        if (m.capturedStart(3) >= 0)
            value = m.captured(3);
        else if (m.capturedStart(4) >= 0)
            value = m.captured(4);
        out.insert(m.captured(1).toLower(), decodeEntities(value));
    }
    return out;
}

} // namespace

std::vector<SitemapEntry> parseSitemap(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)"));

    std::vector<SitemapEntry> root;
    // The list being filled at each open <UL>; only the top one is ever appended to, so
    // the pointers below it stay valid.
    std::vector<std::vector<SitemapEntry>*> lists { &root };
    bool inEntry = false;
    SitemapEntry entry;

    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const bool closing = !m.capturedView(1).isEmpty();
        const QString name = m.captured(2).toLower();
        if (name == QLatin1String("ul")) {
            if (closing) {
                if (lists.size() > 1)
                    lists.pop_back();
            } else {
                auto* current = lists.back();
                // A nested list belongs to the item before it; a list with no item before it
                // goes on filling the same level.
                lists.push_back(current->empty() ? current : &current->back().children);
            }
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                const auto attrs = attributes(m.captured(3));
                inEntry = attrs.value(QStringLiteral("type"))
                              .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive)
                    == 0;
                entry = SitemapEntry {};
            } else if (inEntry) {
                inEntry = false;
                if (!entry.name.isEmpty())
                    lists.back()->push_back(std::move(entry));
                entry = SitemapEntry {};
            }
        } else if (name == QLatin1String("param") && inEntry && !closing) {
            const auto attrs = attributes(m.captured(3));
            const QString param = attrs.value(QStringLiteral("name")).toLower();
            const QString value = attrs.value(QStringLiteral("value"));
            // An index keyword can name several topics; the first is the one it opens.
            if (param == QLatin1String("name") && entry.name.isEmpty())
                entry.name = value;
            else if (param == QLatin1String("local") && entry.local.isEmpty())
                entry.local = value;
        }
    }
    return root;
}

} // namespace gamutor
