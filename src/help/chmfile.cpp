#include "chmfile.h"

#include <QFile>
#include <QHash>

#include <chm_lib.h>

namespace gamutor {

namespace {

// A damaged file can claim any length for an entry; nothing in a help file comes near this.
constexpr LONGUINT64 kMaxObjectSize = 64ull * 1024 * 1024;

// Codes of the entries of the "#SYSTEM" record that the viewer uses.
enum SystemCode : quint16 { kContentsFile = 0, kIndexFile = 1, kDefaultTopic = 2, kTitle = 3 };

QString decodeSystemText(const QByteArray& bytes)
{
    // The record holds 8-bit text; UTF-8 when it decodes cleanly, Latin-1 otherwise.
    QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    return text;
}

int collectFile(chmFile*, chmUnitInfo* ui, void* context)
{
    auto* list = static_cast<QStringList*>(context);
    const QString path = QString::fromUtf8(ui->path);
    // Internal records start with "#" or "$" after the slash; "::" marks the storage area.
    if (path.startsWith(QLatin1Char('/')) && path.size() > 1 && path[1] != QLatin1Char('#')
        && path[1] != QLatin1Char('$') && !path.endsWith(QLatin1Char('/')))
        list->append(path);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

struct ChmFile::Impl {
    chmFile* handle = nullptr;
    QHash<quint16, QString> system;

    ~Impl()
    {
        if (handle)
            chm_close(handle);
    }

    std::optional<QByteArray> read(const QString& path) const
    {
        chmUnitInfo ui {};
        const QByteArray name = ChmFile::normalizedPath(path).toUtf8();
        if (name.size() > CHM_MAX_PATHLEN
            || chm_resolve_object(handle, name.constData(), &ui) != CHM_RESOLVE_SUCCESS)
            return std::nullopt;
        if (ui.length > kMaxObjectSize)
            return std::nullopt;
        QByteArray bytes(static_cast<qsizetype>(ui.length), Qt::Uninitialized);
        if (ui.length == 0)
            return bytes;
        const LONGINT64 got = chm_retrieve_object(handle, &ui,
            reinterpret_cast<unsigned char*>(bytes.data()), 0, static_cast<LONGINT64>(ui.length));
        if (got != static_cast<LONGINT64>(ui.length))
            return std::nullopt;
        return bytes;
    }

    void readSystem()
    {
        const auto bytes = read(QStringLiteral("/#SYSTEM"));
        if (!bytes)
            return;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes->constData());
        const qsizetype size = bytes->size();
        // A version number, then entries of a 16-bit code, a 16-bit length and the data.
        qsizetype pos = 4;
        while (pos + 4 <= size) {
            const quint16 code = quint16(p[pos] | (p[pos + 1] << 8));
            const quint16 length = quint16(p[pos + 2] | (p[pos + 3] << 8));
            pos += 4;
            if (pos + length > size)
                break;
            if (code <= kTitle) {
                QByteArray data(bytes->constData() + pos, length);
                const qsizetype nul = data.indexOf('\0');
                if (nul >= 0)
                    data.truncate(nul);
                system.insert(code, decodeSystemText(data));
            }
            pos += length;
        }
    }
};

ChmFile::ChmFile(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}
ChmFile::~ChmFile() = default;

std::unique_ptr<ChmFile> ChmFile::open(const QString& path)
{
    auto impl = std::make_unique<Impl>();
    impl->handle = chm_open(QFile::encodeName(path).constData());
    if (!impl->handle)
        return nullptr;
    impl->readSystem();
    return std::unique_ptr<ChmFile>(new ChmFile(std::move(impl)));
}

QString ChmFile::normalizedPath(const QString& path)
{
    QString p = path;
    // A reference into a named file ("file.chm::/page.html") names the page after "::".
    const qsizetype sep = p.indexOf(QStringLiteral("::"));
    if (sep >= 0)
        p = p.mid(sep + 2);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

bool ChmFile::contains(const QString& path) const
{
    chmUnitInfo ui {};
    const QByteArray name = normalizedPath(path).toUtf8();
    return name.size() <= CHM_MAX_PATHLEN
        && chm_resolve_object(d->handle, name.constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString& path) const
{
    return d->read(path);
}

QStringList ChmFile::files() const
{
    QStringList list;
    chm_enumerate(d->handle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectFile, &list);
    return list;
}

QString ChmFile::defaultTopic() const
{
    return d->system.value(kDefaultTopic);
}
QString ChmFile::contentsFile() const
{
    return d->system.value(kContentsFile);
}
QString ChmFile::indexFile() const
{
    return d->system.value(kIndexFile);
}
QString ChmFile::title() const
{
    return d->system.value(kTitle);
}

} // namespace gamutor
