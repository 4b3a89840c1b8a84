// A scale file import killed at any moment leaves the library whole, with all of the file's
// new scales or none of them.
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
constexpr int kFileScales = 50000;
constexpr int kLibraryScales = 1000;
constexpr int kLibraryTypes = 20;
constexpr int kKills = 6;
} // namespace

class ScaleImportKillTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_pristine;
    QString m_list;
    QString m_work;
    qint64 m_writeMs = 0;

    QString library() const { return m_work + QStringLiteral("/GamutorDB97.mdb"); }

    void freshLibrary()
    {
        for (const char* suffix : { "", "-wal", "-shm" })
            QFile::remove(library() + suffix);
        QVERIFY(QFile::copy(m_pristine, library()));
    }

    // Started and past its reading of the file, about to write.
    QProcess* startImport()
    {
        auto* child = new QProcess(this);
        child->start(QStringLiteral(SCALEIMPORT_CHILD), { m_work, m_list });
        while (!child->canReadLine()) {
            if (!child->waitForReadyRead(60000))
                break;
        }
        if (!child->readLine().startsWith("merging")) {
            delete child;
            return nullptr;
        }
        return child;
    }

    void writeList()
    {
        // Names "KILL SCALE 0" on: the first thousand are the library's in capitals.
        static const char* const keys[]
            = { "1,3,5,6,8,10,12", "1,4,6,8,11", "1,5,8", "1,2,4,8,9", "1,3,4,6,8,9,11" };
        QByteArray text = "<?xml version=\"1.0\"?>\n<scales>\n";
        for (int i = 0; i < kFileScales; ++i)
            text += "<scale name=\"KILL SCALE " + QByteArray::number(i) + "\" keys=\"" + keys[i % 5]
                + "\"/>\n";
        text += "</scales>\n";
        QFile file(m_list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pristine = m_dir.filePath("pristine.mdb");
        m_list = m_dir.filePath("scales.xml");
        m_work = m_dir.filePath("program");
        QVERIFY(QDir().mkpath(m_work));
        QCOMPARE(packfixture::makeGenerated(m_pristine, kLibraryTypes, kLibraryScales, 1, "Kill"),
            QString());
        writeList();

        // One whole import, to learn how long its write takes.
        freshLibrary();
        QProcess* child = startImport();
        QVERIFY(child);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(child->waitForFinished(120000));
        m_writeMs = timer.elapsed();
        QCOMPARE(child->readAllStandardOutput().trimmed(),
            "added " + QByteArray::number(kFileScales - kLibraryScales));
        QCOMPARE(packfixture::scalar(library(), "SELECT count(*) FROM Scales"),
            QString::number(kFileScales));
        qInfo("one whole write of %d scales in a child process takes %lld ms",
            kFileScales - kLibraryScales, m_writeMs);
    }

    void killedImportLeavesAllOfItOrNone()
    {
        int none = 0;
        int all = 0;
        int midWrite = 0;
        for (int k = 0; k < kKills; ++k) {
            freshLibrary();
            const qint64 share = m_writeMs / kKills;
            const qint64 at
                = k * share + QRandomGenerator::global()->bounded(qMax<qint64>(1, share));
            QProcess* child = startImport();
            QVERIFY(child);
            QThread::msleep(at);
            child->kill(); // SIGKILL
            QVERIFY(child->waitForFinished(30000));
            delete child;
            if (QFileInfo(library() + "-wal").size() > 32)
                ++midWrite;

            QCOMPARE(packfixture::scalar(library(), "PRAGMA integrity_check"), QString("ok"));
            const int scales
                = packfixture::scalar(library(), "SELECT count(*) FROM Scales").toInt();
            const int types
                = packfixture::scalar(library(), "SELECT count(*) FROM ScaleTypes").toInt();
            const bool nothing = scales == kLibraryScales && types == kLibraryTypes;
            const bool whole = scales == kFileScales && types == kLibraryTypes + 1;
            QVERIFY2(nothing || whole,
                qPrintable(QStringLiteral("kill at %1 ms left %2 scales, %3 types")
                               .arg(at)
                               .arg(scales)
                               .arg(types)));
            QCOMPARE(packfixture::scalar(library(),
                         "SELECT count(*) FROM Scales WHERE ScaleID <= 1000 "
                         "AND ScaleName GLOB 'Kill scale *'"),
                QString::number(kLibraryScales));
            (nothing ? none : all) += 1;
        }
        qInfo("%d kills left the library without the import, %d with all of it; %d fell after "
              "rows were written",
            none, all, midWrite);
    }
};

QTEST_GUILESS_MAIN(ScaleImportKillTest)
#include "scaleimport_kill_test.moc"
