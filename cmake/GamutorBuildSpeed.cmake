# Build speed for a first build on a new machine.
#
# A target's moc step waits, by default, for every target it links to be built. Our moc steps
# read only headers in the source tree, never a generated one, so they may start at once and
# every folder compiles in parallel instead of one layer after another.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The Qt headers nearly every source of a Qt folder includes, parsed once per target.
function(gamutor_precompile_qt target)
  target_precompile_headers(${target} PRIVATE
    <QString> <QStringList> <QVariant> <QVector> <QHash> <QObject> <QPointer>
    <QFile> <QFileInfo> <QDir> <QCoreApplication> <QRegularExpression> <QLocale>
    <QWidget> <QLabel> <QComboBox> <QPushButton> <QLineEdit> <QVBoxLayout> <QHBoxLayout>
    <QPainter> <QAction> <QMenu> <QSqlQuery> <QSqlError> <QSqlDatabase>)
endfunction()
