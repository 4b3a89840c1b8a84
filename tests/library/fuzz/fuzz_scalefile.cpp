// Any bytes at all as a scale file (the reader is chosen by FUZZ_FILE_NAME's ending): the
// reader must not fault, and what it gives must be storable rows or one message, never both.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "library/scalefiles.h"

using namespace gamutor::scalefiles;

namespace {

bool storable(const FileScale& scale, const QString& fileName)
{
    if (scale.name.isEmpty() || scale.intervals.isEmpty()
        || !scale.description.startsWith(QStringLiteral("Imported from ") + fileName))
        return false;
    int sum = 0;
    for (QChar c : scale.intervals) {
        if (c < u'1' || c > u'9')
            return false;
        sum += c.digitValue();
    }
    return sum == 12;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString fileName = QStringLiteral(FUZZ_FILE_NAME);
    const FileReading reading = ReadScaleFile(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), fileName);
    if (reading.fileName != fileName)
        std::abort();
    if (!reading.problem.isEmpty()) {
        if (!reading.scales.isEmpty() || !reading.problem.startsWith(fileName))
            std::abort();
        return 0;
    }
    const bool oneScale = fileName.endsWith(QStringLiteral(".scl"));
    if (reading.scales.isEmpty() || (oneScale && reading.scales.size() != 1))
        std::abort();
    for (const FileScale& scale : reading.scales) {
        if (!storable(scale, fileName))
            std::abort();
    }
    return 0;
}
