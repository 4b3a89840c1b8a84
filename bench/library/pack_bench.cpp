// Timing harness for the data pack merge and the search step on generated libraries.
//   merge: a pack of 100,000 scales and 1,000 types into a library of 10,000 scales, by
//          ImportDataPack and by the set-based statements on copies of the same files
//   search: one search step over a library of 100,000 scales
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "library/moddatapackimport.h"
#include "library/scalelibrary.h"
#include "mergesupport.h"
#include "messagerecorder.h"
#include "packfixture.h"
#include "platform/datacontrol.h"
#include "platform/messageservice.h"
#include "platform/recordset.h"
#include "search/frmsearch.h"

using namespace gamutor;
using mergesupport::median;

namespace {

int benchMerge(const QTemporaryDir& dir, int rounds)
{
    const QString pristineLibrary = dir.filePath(QStringLiteral("pristine-library.mdb"));
    const QString pack = dir.filePath(QStringLiteral("DataPack_Generated.mdb"));
    std::printf(
        "generating a library of 10,000 scales and a pack of 100,000 scales and 1,000 types...\n");
    std::fflush(stdout);
    // The pack's first 10,000 names are the library's in capitals: they are skipped.
    QString error
        = packfixture::makeGenerated(pristineLibrary, 50, 10000, 1, QStringLiteral("Generated"));
    if (error.isEmpty())
        error
            = packfixture::makeGenerated(pack, 1000, 100000, 1, QStringLiteral("GENERATED"), false);
    if (!error.isEmpty()) {
        std::printf("fixture failed: %s\n", qPrintable(error));
        return 1;
    }

    const QString work = dir.filePath(QStringLiteral("GamutorDB97.mdb"));
    const QString expectedScales = QStringLiteral("100000");
    std::vector<double> byImport;
    std::vector<double> byStatement;
    // Each side on a fresh copy of the library. The order alternates from round to round,
    // so that neither side always meets the files cold (or warm) from the other's run.
    const auto byStatements = [&]() -> bool {
        mergesupport::copyFresh(pristineLibrary, work);
        QElapsedTimer timer;
        timer.start();
        error = mergesupport::mergeByStatement(work, pack);
        byStatement.push_back(timer.nsecsElapsed() / 1e6);
        if (!error.isEmpty()
            || packfixture::scalar(work, QStringLiteral("SELECT count(*) FROM Scales"))
                != expectedScales) {
            std::printf("statement merge failed: %s\n", qPrintable(error));
            return false;
        }
        return true;
    };
    const auto byImportDataPack = [&]() -> bool {
        mergesupport::copyFresh(pristineLibrary, work);
        ScopedMessageRecorder recorder;
        QElapsedTimer timer;
        timer.start();
        modDataPackImport::ImportDataPack(pack);
        byImport.push_back(timer.nsecsElapsed() / 1e6);
        if (!recorder->texts().value(0).startsWith(QStringLiteral("Imported data pack"))
            || packfixture::scalar(work, QStringLiteral("SELECT count(*) FROM Scales"))
                != expectedScales
            || packfixture::scalar(work, QStringLiteral("SELECT count(*) FROM ScaleTypes"))
                != QStringLiteral("1000")) {
            std::printf(
                "import failed: %s\n", qPrintable(recorder->texts().join(QLatin1Char(' '))));
            return false;
        }
        return true;
    };
    for (int round = 0; round < rounds; ++round) {
        const bool statementsFirst = round % 2 == 0;
        const bool ok = statementsFirst ? byStatements() && byImportDataPack()
                                        : byImportDataPack() && byStatements();
        if (!ok)
            return 1;
        std::printf("  round %d (%s first): ImportDataPack %.1f ms, statements %.1f ms\n",
            round + 1, statementsFirst ? "statements" : "ImportDataPack", byImport.back(),
            byStatement.back());
        std::fflush(stdout);
    }
    const double importMs = median(byImport);
    const double statementMs = median(byStatement);
    std::printf("merge 100,000 scales + 1,000 types into 10,000 scales (median of %d, the order "
                "alternating):\n",
        rounds);
    std::printf("  ImportDataPack       %8.1f ms\n", importMs);
    std::printf("  set-based statements %8.1f ms\n", statementMs);
    std::printf(
        "  ratio                %8.2f x   (goal: at most 2.00 x)\n", importMs / statementMs);
    return 0;
}

int benchSearch(const QTemporaryDir& dir, int steps)
{
    const QString library = dir.filePath(QStringLiteral("search-library.mdb"));
    std::printf("generating a library of 100,000 scales...\n");
    std::fflush(stdout);
    const QString error
        = packfixture::makeGenerated(library, 100, 100000, 1, QStringLiteral("Generated"));
    if (!error.isEmpty()) {
        std::printf("fixture failed: %s\n", qPrintable(error));
        return 1;
    }
    DataControl data;
    data.setConnectionString(library::FullConnectionText(library));
    data.setRecordSource(library::kScalesQuery);
    if (RunError e = data.refresh()) {
        std::printf("refresh failed: %s\n", qPrintable(e.description));
        return 1;
    }
    frmSearch form(&data);
    ScopedMessageRecorder recorder;

    auto measure = [&](const QString& text) {
        form.txtSearch->setText(text);
        std::vector<double> times;
        for (int i = 0; i < steps; ++i) {
            QElapsedTimer timer;
            timer.start();
            form.cmdSearch_Click();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        return median(times);
    };
    // No name matches: every row is examined once, the worst case of a step.
    const double none = measure(QStringLiteral("no such scale"));
    // Brackets and a digit class: the costliest tokens, still no match.
    const double classes = measure(QStringLiteral("[!a-z]#[x-z]?#q"));
    // Every hit lies 50,000 rows on (the names end in 0 .. 99999).
    data.moveFirst();
    const double half = measure(QStringLiteral("scale 50000"));
    // What any step pays before matching: one walk of a clone of the cursor.
    std::vector<double> walks;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::shared_ptr<Recordset> clone = data.recordset()->clone();
        const int column = clone->fieldIndex(QStringLiteral("ScaleName"));
        qsizetype characters = 0;
        for (clone->moveFirst(); !clone->eof(); clone->moveNext())
            characters += clone->value(column).toString().size();
        walks.push_back(timer.nsecsElapsed() / 1e6);
        if (characters == 0)
            return 1;
    }
    std::printf("search step over 100,000 scales (median of %d, goal under 20 ms):\n", steps);
    std::printf("  cursor walk alone        %8.2f ms\n", median(walks));
    std::printf("  no match, plain text     %8.2f ms\n", none);
    std::printf("  no match, lists          %8.2f ms\n", classes);
    std::printf("  one match, far away      %8.2f ms\n", half);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool onlyMerge = args.contains(QStringLiteral("merge"));
    const bool onlySearch = args.contains(QStringLiteral("search"));
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The import names the library by its bare file name in the working folder.
    QDir::setCurrent(dir.path());
    int rc = 0;
    if (!onlySearch)
        rc |= benchMerge(dir, 5);
    if (!onlyMerge)
        rc |= benchSearch(dir, 21);
    return rc;
}
