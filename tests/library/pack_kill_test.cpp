// A merge killed at any moment leaves the library whole, with all of the pack or none of it.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "killharness.h"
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
    QString m_pack;
    std::unique_ptr<killharness::ChildWrites> m_writes;
    qint64 m_mergeMs = 0;
    qint64 m_peakLogBytes = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pack = m_dir.filePath("DataPack_Large.mdb");
        m_writes = std::make_unique<killharness::ChildWrites>(
            m_dir.path(), QStringLiteral(PACK_IMPORT_CHILD), QStringList { m_pack });
        // Library types 1..20 and scales "Kill scale 0".."Kill scale 999"; the pack repeats
        // those in capitals and brings 480 new types and 99,000 new scales.
        QCOMPARE(packfixture::makeGenerated(
                     m_writes->pristine(), kLibraryTypes, kLibraryScales, 1, "Kill"),
            QString());
        QCOMPARE(packfixture::makeGenerated(m_pack, kPackTypes, kPackScales, 1, "KILL", false),
            QString());

        // One whole merge, to learn how long one takes once the child has started it.
        QByteArray output;
        m_mergeMs = m_writes->timeWholeWrite(output, m_peakLogBytes);
        QVERIFY2(m_mergeMs >= 0, "the whole merge ends");
        QVERIFY2(output.contains("Imported data pack"), "the whole merge succeeds");
        QCOMPARE(packfixture::scalar(m_writes->library(), "SELECT count(*) FROM Scales"),
            QString::number(kPackScales));
        qInfo("one whole merge in a child process takes %lld ms; its log grew to %lld bytes",
            m_mergeMs, m_peakLogBytes);
    }

    void killedMergeLeavesAllOfThePackOrNone()
    {
        const QByteArray packBefore = packfixture::fileHash(m_pack);
        const QString library = m_writes->library();
        const killharness::Tally tally = m_writes->killAsTheLogGrows(kKills, m_peakLogBytes, [&] {
            const int scales = packfixture::scalar(library, "SELECT count(*) FROM Scales").toInt();
            const int types
                = packfixture::scalar(library, "SELECT count(*) FROM ScaleTypes").toInt();
            const QString renamed = packfixture::scalar(
                library, "SELECT count(*) FROM ScaleTypes WHERE ScaleTypeName GLOB 'KILL type *'");
            return killharness::Left {
                scales == kLibraryScales && types == kLibraryTypes && renamed == "0",
                scales == kPackScales && types == kPackTypes
                    && renamed == QString::number(kPackTypes),
                QStringLiteral("%1 scales, %2 types, %3 renamed")
                    .arg(scales)
                    .arg(types)
                    .arg(renamed),
            };
        });
        if (QTest::currentTestFailed())
            return;
        qInfo("%d kills left the library without the pack, %d with all of it; %d caught the child "
              "writing",
            tally.none, tally.all, tally.midWrite);
        QCOMPARE(packfixture::fileHash(m_pack), packBefore);
    }
};

QTEST_GUILESS_MAIN(PackKillTest)
#include "pack_kill_test.moc"
