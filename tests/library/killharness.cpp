#include "killharness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include "packfixture.h"

namespace killharness {

ChildWrites::ChildWrites(const QString& folder, const QString& child, const QStringList& arguments)
    : m_pristine(folder + QStringLiteral("/pristine.mdb"))
    , m_work(folder + QStringLiteral("/program"))
    , m_child(child)
    , m_arguments(arguments)
{
    QDir().mkpath(m_work);
}

bool ChildWrites::freshLibrary() const
{
    for (const char* suffix : { "", "-wal", "-shm" })
        QFile::remove(library() + QLatin1String(suffix));
    return QFile::copy(m_pristine, library());
}

std::unique_ptr<QProcess> ChildWrites::startWriting() const
{
    if (!freshLibrary())
        return nullptr;
    auto child = std::make_unique<QProcess>();
    child->start(m_child, QStringList { m_work } + m_arguments);
    while (!child->canReadLine()) {
        if (!child->waitForReadyRead(60000))
            return nullptr;
    }
    if (!child->readLine().startsWith("merging"))
        return nullptr;
    return child;
}

qint64 ChildWrites::timeWholeWrite(QByteArray& output) const
{
    const std::unique_ptr<QProcess> child = startWriting();
    if (!child)
        return -1;
    QElapsedTimer timer;
    timer.start();
    if (!child->waitForFinished(120000) || child->exitStatus() != QProcess::NormalExit)
        return -1;
    output = child->readAllStandardOutput();
    return timer.elapsed();
}

Tally ChildWrites::killAtRandomMoments(
    int kills, qint64 wholeMs, const std::function<Left()>& look) const
{
    Tally tally;
    for (int k = 0; k < kills; ++k) {
        const qint64 share = wholeMs / kills;
        const qint64 at = k * share + QRandomGenerator::global()->bounded(qMax<qint64>(1, share));
        {
            const std::unique_ptr<QProcess> child = startWriting();
            if (!QTest::qVerify(child != nullptr, "startWriting()", "the child begins to write",
                    __FILE__, __LINE__))
                return tally;
            QThread::msleep(static_cast<unsigned long>(at));
            child->kill(); // SIGKILL
            if (!QTest::qVerify(child->waitForFinished(30000), "waitForFinished",
                    "the killed child ends", __FILE__, __LINE__))
                return tally;
        }
        // Frames past the log's header: the write had put part of its rows down.
        if (QFileInfo(library() + QStringLiteral("-wal")).size() > 32)
            ++tally.midWrite;

        const QString integrity = packfixture::scalar(library(), "PRAGMA integrity_check");
        if (!QTest::qCompare(
                integrity, QStringLiteral("ok"), "integrity", "\"ok\"", __FILE__, __LINE__))
            return tally;
        const Left left = look();
        const QString failure = QStringLiteral("kill at %1 ms left %2").arg(at).arg(left.rows);
        if (!QTest::qVerify(left.none || left.all, "left.none || left.all", qPrintable(failure),
                __FILE__, __LINE__))
            return tally;
        // The library's own rows are still there either way.
        const QString own = packfixture::scalar(library(),
            "SELECT count(*) FROM Scales WHERE ScaleID <= 1000 AND ScaleName GLOB 'Kill scale *'");
        if (!QTest::qCompare(
                own, QStringLiteral("1000"), "own scales", "\"1000\"", __FILE__, __LINE__))
            return tally;
        (left.none ? tally.none : tally.all) += 1;
    }
    return tally;
}

} // namespace killharness
