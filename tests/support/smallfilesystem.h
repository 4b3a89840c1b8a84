#pragma once

// A small file system of its own for a test: a size-limited tmpfs mounted on a temporary
// folder, which the test can fill to the last byte, and a read-only view of the same files.
// Mounting needs root (as the test command runs in CI); elsewhere problem() says why not.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace gamutor::testing {

class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes)
        : m_dir(QDir::tempPath() + QStringLiteral("/gamutor-fs-XXXXXX"))
    {
        if (!m_dir.isValid()) {
            m_problem = QStringLiteral("no temporary folder");
            return;
        }
        m_path = m_dir.filePath(QStringLiteral("mounted"));
        m_view = m_dir.filePath(QStringLiteral("view"));
        QDir().mkpath(m_path);
        QDir().mkpath(m_view);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("gamutor-test", QFile::encodeName(m_path).constData(), "tmpfs",
                MS_NOSUID | MS_NODEV, options.constData())
            != 0) {
            m_problem = QStringLiteral("cannot mount a file system here: ")
                + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_viewMounted)
            ::umount2(QFile::encodeName(m_view).constData(), MNT_DETACH);
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // The folder holding both mounts.
    QString root() const { return m_dir.path(); }
    // Empty when the file system is there.
    QString problem() const { return m_problem; }
    // The folder of the file system, writable.
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + QLatin1Char('/') + name; }

    // Takes every byte left with one file: afterwards no file can grow.
    bool fill()
    {
        const QByteArray name = QFile::encodeName(filePath(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        // Blocks, then single bytes for what a block no longer fits in.
        for (qsizetype size = sizeof block; size > 0; size /= 2) {
            while (::write(fd, block, size) == size) { }
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    // Gives the filler's room back.
    void unfill() { QFile::remove(filePath(QStringLiteral(".filler"))); }

    // The same files seen through a read-only mount; empty when it cannot be made.
    QString readOnlyView()
    {
        if (m_viewMounted)
            return m_view;
        const QByteArray from = QFile::encodeName(m_path);
        const QByteArray to = QFile::encodeName(m_view);
        if (::mount(from.constData(), to.constData(), nullptr, MS_BIND, nullptr) != 0)
            return {};
        m_viewMounted = true;
        if (::mount(nullptr, to.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
            != 0)
            return {};
        return m_view;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_view;
    QString m_problem;
    bool m_mounted = false;
    bool m_viewMounted = false;
};

} // namespace gamutor::testing
