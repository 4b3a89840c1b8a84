// A merge killed at any moment leaves the library whole, with all of the pack or none of it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "packfixture.h"

namespace {
constexpr int kPackScales = 100000;
constexpr int kPackTypes = 500;
constexpr int kLibraryScales = 1000;
constexpr int kLibraryTypes = 20;
constexpr int kKills = 6;
} // namespace

class PackKillTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_pristine;
    QString m_pack;
    QString m_work;
    qint64 m_mergeMs = 0;

    QString library() const { return m_work + QStringLiteral("/GamutorDB97.mdb"); }

    void freshLibrary()
    {
        for (const char* suffix : { "", "-wal", "-shm" })
            QFile::remove(library() + suffix);
        QVERIFY(QFile::copy(m_pristine, library()));
    }

    QProcess* startMerge()
    {
        auto* child = new QProcess(this);
        child->setProgram(QStringLiteral(PACK_IMPORT_CHILD));
        child->setArguments({ m_work, m_pack });
        child->start();
        return child;
    }

    static bool waitUntilMerging(QProcess* child)
    {
        while (!child->canReadLine()) {
            if (!child->waitForReadyRead(30000))
                return false;
        }
        return child->readLine().startsWith("merging");
    }

    qint64 walSize() const { return QFileInfo(library() + "-wal").size(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pristine = m_dir.filePath("pristine.mdb");
        m_pack = m_dir.filePath("DataPack_Large.mdb");
        m_work = m_dir.filePath("program");
        QVERIFY(QDir().mkpath(m_work));
        // Library types 1..20 and scales "Kill scale 0".."Kill scale 999"; the pack repeats
        // those in capitals and brings 480 new types and 99,000 new scales.
        QCOMPARE(packfixture::makeGenerated(m_pristine, kLibraryTypes, kLibraryScales, 1, "Kill"),
            QString());
        QCOMPARE(packfixture::makeGenerated(m_pack, kPackTypes, kPackScales, 1, "KILL", false),
            QString());

        // One whole merge, to learn how long one takes once the child has started it.
        freshLibrary();
        QProcess* child = startMerge();
        QVERIFY(waitUntilMerging(child));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(child->waitForFinished(120000));
        m_mergeMs = timer.elapsed();
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QVERIFY2(child->readAllStandardOutput().contains("Imported data pack"),
            "the whole merge succeeds");
        QCOMPARE(packfixture::scalar(library(), "SELECT count(*) FROM Scales"),
            QString::number(kPackScales));
        qInfo("one whole merge in a child process takes %lld ms", m_mergeMs);
    }

    void killedMergeLeavesAllOfThePackOrNone()
    {
        const QByteArray packBefore = packfixture::fileHash(m_pack);
        int none = 0;
        int all = 0;
        int midWrite = 0;
        for (int k = 0; k < kKills; ++k) {
            freshLibrary();
            // Each kill falls at a random moment of its own share of the merge's duration.
            const qint64 share = m_mergeMs / kKills;
            const qint64 at
                = k * share + QRandomGenerator::global()->bounded(qMax<qint64>(1, share));
            QProcess* child = startMerge();
            QVERIFY(waitUntilMerging(child));
            QThread::msleep(at);
            child->kill(); // SIGKILL
            QVERIFY(child->waitForFinished(30000));
            delete child;
            // Frames past the log's header: the merge had written part of its rows.
            if (walSize() > 32)
                ++midWrite;

            QCOMPARE(packfixture::scalar(library(), "PRAGMA integrity_check"), QString("ok"));
            const int scales
                = packfixture::scalar(library(), "SELECT count(*) FROM Scales").toInt();
            const int types
                = packfixture::scalar(library(), "SELECT count(*) FROM ScaleTypes").toInt();
            const QString renamed = packfixture::scalar(library(),
                "SELECT count(*) FROM ScaleTypes WHERE ScaleTypeName GLOB 'KILL type *'");
            const bool nothing
                = scales == kLibraryScales && types == kLibraryTypes && renamed == "0";
            const bool whole = scales == kPackScales && types == kPackTypes
                && renamed == QString::number(kPackTypes);
            QVERIFY2(nothing || whole,
                qPrintable(QStringLiteral("kill at %1 ms left %2 scales, %3 types, %4 renamed")
                               .arg(at)
                               .arg(scales)
                               .arg(types)
                               .arg(renamed)));
            // The library's own rows are still there either way.
            QCOMPARE(packfixture::scalar(library(),
                         "SELECT count(*) FROM Scales WHERE ScaleID <= 1000 "
                         "AND ScaleName GLOB 'Kill scale *'"),
                QString::number(kLibraryScales));
            (nothing ? none : all) += 1;
        }
        qInfo("%d kills left the library without the pack, %d with all of it; %d fell after rows "
              "were written",
            none, all, midWrite);
        QCOMPARE(packfixture::fileHash(m_pack), packBefore);
    }
};

QTEST_GUILESS_MAIN(PackKillTest)
#include "pack_kill_test.moc"
