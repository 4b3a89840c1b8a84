#include "helpfixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace gamutor::testing {

QString builtHelpFile()
{
    const QString dir = qEnvironmentVariable("GAMUTOR_PROGRAM_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("GMHELP.chm"));
}

bool helpCompilerMissing()
{
    const QString compiler = qEnvironmentVariable("GAMUTOR_CHMCMD");
    return compiler.isEmpty() || !QFileInfo(compiler).isExecutable();
}

QString compileHelpProject(const QString& folder, const QMap<QString, QString>& pages,
    const QString& options, QString* why)
{
    const QString compiler = qEnvironmentVariable("GAMUTOR_CHMCMD");
    if (helpCompilerMissing()) {
        *why = QStringLiteral("GAMUTOR_CHMCMD does not name the help compiler");
        return {};
    }
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    QString project = QStringLiteral("[OPTIONS]\nCompiled file=test.chm\n") + options
        + QStringLiteral("\n[FILES]\n");
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        QFile file(dir.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly)) {
            *why = QStringLiteral("cannot write ") + file.fileName();
            return {};
        }
        file.write(it.value().toUtf8());
        if (!it.key().endsWith(QLatin1String(".hhc")) && !it.key().endsWith(QLatin1String(".hhk")))
            project += it.key() + QLatin1Char('\n');
    }
    QFile hhp(dir.filePath(QStringLiteral("test.hhp")));
    if (!hhp.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("cannot write the project");
        return {};
    }
    hhp.write(project.toUtf8());
    hhp.close();

    QProcess chmcmd;
    chmcmd.setWorkingDirectory(folder);
    chmcmd.start(compiler, { QStringLiteral("test.hhp") });
    if (!chmcmd.waitForFinished(60000) || chmcmd.exitCode() != 0) {
        *why = QStringLiteral("the help compiler failed: ")
            + QString::fromLocal8Bit(chmcmd.readAll());
        return {};
    }
    const QString out = dir.filePath(QStringLiteral("test.chm"));
    if (!QFileInfo::exists(out)) {
        *why = QStringLiteral("the help compiler wrote nothing");
        return {};
    }
    return out;
}

} // namespace gamutor::testing
