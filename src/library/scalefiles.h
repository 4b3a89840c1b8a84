#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <vector>

// Readers of scale files from other programs: a list of scales in XML
// (<scale name="..." keys="1,3,5,..."/>) and Scala files (.scl). Bytes in, rows or the reason
// for none out; nothing here touches the library or a widget.
namespace gamutor::scalefiles {

// One scale as it would be stored.
struct FileScale {
    QString name;
    QString intervals; // the step pattern: digits 1 to 9 that add up to 12
    QString description;
};

// What one file gave: its scales, or the message that says why it gave none.
struct FileReading {
    QString fileName; // the bare file name the messages use
    QVector<FileScale> scales;
    QString problem; // empty when the file was read; a whole sentence naming the file otherwise
};

// A scale list: every <scale> element of a <scales> root. Any fault refuses the whole file.
FileReading ReadScaleList(const QByteArray& bytes, const QString& fileName);
// A Scala file: one scale, taken when every pitch lies within 5 cents of a semitone and the
// last one is the octave.
FileReading ReadScalaFile(const QByteArray& bytes, const QString& fileName);
// By the name's ending, ".xml" or ".scl" in any letter case.
FileReading ReadScaleFile(const QByteArray& bytes, const QString& fileName);
// The file's bytes read from disk, then as ReadScaleFile.
FileReading LoadScaleFile(const QString& path);

// The step pattern of the notes at these semitones above the root (0 first, rising, each
// below 12), the closing step up to the octave included. Empty when a step is over 9, which
// a pattern of one digit a step cannot hold.
QString PatternFromSemitones(const std::vector<int>& semitones);

} // namespace gamutor::scalefiles
