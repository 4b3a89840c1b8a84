#pragma once

// A program folder built by the test: a small scale library and, unless the test brings its
// own, sample folders whose files say which file they are (Audio/n.wav holds the 16-bit value
// 1000 + n, Octaves/m.wav the value 2000 + m). The main window is started over it the way
// the program starts.

#include <QDir>
#include <QFile>
#include <QString>
#include <vector>

#include "app/mmain.h"
#include "librarybuilder.h"
#include "mainwindow/frmgamutor.h"
#include "platform/datacontrol.h"
#include "platform/recordset.h"
#include "wavbuilder.h"
#include "windowcontrols.h"

namespace gamutor::testing {

inline constexpr int kAudioTag = 1000;
inline constexpr int kOctavesTag = 2000;

struct LibraryRow {
    QString name;
    QString intervals;
};

inline std::vector<LibraryRow> playbackScales()
{
    return { { QStringLiteral("Major"), QStringLiteral("2212221") },
        { QStringLiteral("Major Triad"), QStringLiteral("435") },
        { QStringLiteral("Short Run"), QStringLiteral("221") },
        { QStringLiteral("Repeated Step"), QStringLiteral("2012221") },
        { QStringLiteral("Empty Pattern"), QString(QLatin1String("")) } };
}

// "" when the library was written, otherwise what went wrong.
inline QString writeLibrary(const QString& folder, const std::vector<LibraryRow>& rows)
{
    QVector<librarybuilder::ScaleRow> scales;
    int sort = 0;
    for (const LibraryRow& row : rows)
        scales.push_back({ row.name, 1, QString(QLatin1String("")), QStringLiteral("C"),
            row.intervals, 0, ++sort });
    return librarybuilder::buildLibrary(folder + QStringLiteral("/") + mMain::kLibraryFileName,
        { { 1, 1, QStringLiteral("Major Modes") } }, scales);
}

inline bool writeFile(const QString& path, const Bytes& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly)
        && f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()))
        == qint64(bytes.size());
}

inline bool writeTaggedSamples(const QString& folder)
{
    bool ok = QDir(folder).mkpath(QStringLiteral("Audio"))
        && QDir(folder).mkpath(QStringLiteral("Octaves"));
    for (int n = 0; n <= 47; ++n)
        ok = ok
            && writeFile(folder + QStringLiteral("/Audio/%1.wav").arg(n),
                pcmWave(taggedSamples(std::uint16_t(kAudioTag + n))));
    for (int m = 4; m <= 43; ++m)
        ok = ok
            && writeFile(folder + QStringLiteral("/Octaves/%1.wav").arg(m),
                pcmWave(taggedSamples(std::uint16_t(kOctavesTag + m))));
    return ok;
}

// The number a tagged file carries, -1 for other bytes.
inline int tagOf(const QByteArray& samples)
{
    if (samples.size() < 2)
        return -1;
    return int(std::uint8_t(samples[0]) | std::uint8_t(samples[1]) << 8);
}

inline frmGamutor* startProgramIn(const QString& folder)
{
    QDir::setCurrent(folder);
    mMain::ProgramFolder = folder;
    mMain::DatabasePath = folder + QStringLiteral("/") + mMain::kLibraryFileName;
    mMain::ShowNoteNames = true;
    mMain::StartApplication();
    return frmGamutor::instance();
}

inline void stopProgram()
{
    mMain::EndApplication();
}

// Moves Data1 onto the scale of that name; false when there is none.
inline bool selectScale(frmGamutor* w, const QString& name)
{
    testing::control<DataControl>(w, "Data1")->moveFirst();
    for (int guard = 0; guard < 100; ++guard) {
        Recordset* rs = testing::control<DataControl>(w, "Data1")->recordset();
        if (!rs || rs->eof())
            return false;
        if (rs->value(1).toString() == name)
            return true;
        testing::control<DataControl>(w, "Data1")->moveNext();
    }
    return false;
}

} // namespace gamutor::testing
