#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace gamutor {

// A Compiled HTML Help file opened for reading. The C library that reads the format stays
// behind this class; callers see paths inside the file ("/intro.html") and their bytes.
class ChmFile {
public:
    // nullptr when the file cannot be read as a help file.
    static std::unique_ptr<ChmFile> open(const QString& path);
    ~ChmFile();

    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // A path inside the file; a missing leading "/" is added.
    bool contains(const QString& path) const;
    std::optional<QByteArray> read(const QString& path) const;
    // The ordinary files (pages, stylesheets, pictures), in the order the file stores them.
    QStringList files() const;

    // Entries of the file's system record; empty when the file has none.
    QString defaultTopic() const;
    QString contentsFile() const;
    QString indexFile() const;
    QString title() const;

    static QString normalizedPath(const QString& path);

private:
    struct Impl;
    explicit ChmFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace gamutor
