#pragma once

#include <QMap>
#include <QString>

namespace gamutor::testing {

// The help file the build compiled into the program folder; empty when the test runs
// outside CTest (GAMUTOR_PROGRAM_DIR unset).
QString builtHelpFile();

// Compiles a small help project: pages maps file names to their text, options is the
// text of its [OPTIONS] section. Returns the path of the compiled file, or an empty text with *why
// set when the compiler is not available or fails.
QString compileHelpProject(const QString& folder, const QMap<QString, QString>& pages,
    const QString& options, QString* why);

} // namespace gamutor::testing
