// Timing harness for the library's hot paths on generated libraries of 300 and 10,000
// scales: the staff's look-up by name (a fresh connection per call, as each repaint does),
// reading ScalesQuery into the cursor (every refresh of Data1), and storing one edit.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "library/scalelibrary.h"
#include "librarybuilder.h"
#include "platform/recordset.h"

using namespace gamutor;

namespace {

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString makeLibrary(const QString& dir, int scales)
{
    const QString path = QDir(dir).filePath(QStringLiteral("lib%1.mdb").arg(scales));
    QVector<librarybuilder::TypeRow> types;
    for (int t = 1; t <= 12; ++t)
        types.push_back({ t, t, QStringLiteral("Type %1").arg(t) });
    QVector<librarybuilder::ScaleRow> rows;
    rows.reserve(scales);
    for (int i = 0; i < scales; ++i)
        rows.push_back({ QStringLiteral("Scale %1").arg(i), i % 12 + 1,
            QStringLiteral("A description of one or two sentences for scale %1.").arg(i),
            QStringLiteral("C"), QStringLiteral("2212221"), 0, i });
    if (!librarybuilder::buildLibrary(path, types, rows).isEmpty())
        return {};
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    for (int size : { 300, 10000 }) {
        const QString path = makeLibrary(dir.path(), size);
        const QString text = library::FullConnectionText(path);
        const QString last = QStringLiteral("scale %1").arg(size - 1);
        const double lookUp = medianMs(200, [&] {
            LibraryConnection c;
            c.open(text);
            library::LookUpScaleIntervals(c, last);
        });
        const double read = medianMs(20, [&] { Recordset::open(text, library::kScalesQuery); });
        auto rs = Recordset::open(text, library::kEditorRecordSource);
        int n = 0;
        const double store = medianMs(50, [&] {
            rs->setValue(QStringLiteral("ScaleName"), QStringLiteral("Renamed %1").arg(++n));
            rs->updateBatch();
        });
        std::printf(
            "%6d scales: look-up with its own connection %.3f ms, read ScalesQuery %.2f ms, "
            "store one edit %.3f ms\n",
            size, lookUp, read, store);
    }
    return 0;
}
