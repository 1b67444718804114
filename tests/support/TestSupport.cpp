/*
 * Locates test data, encodes pictures in memory and holds the one list of expected warning
 * patterns, which ExpectQtWarning objects extend for as long as they live.
 */
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace TestSupport {

namespace {
QStringList& patterns()
{
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static QStringList list;
    return list;
}
} // namespace

QString dataPath(const QString& relative)
{
    const QString root = qEnvironmentVariable("PLANDRA_TEST_DATA", QStringLiteral(PLANDRA_TEST_DATA_DIR));
    return QDir(root).filePath(relative);
}

QByteArray encodedPicture(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

ExpectQtWarning::ExpectQtWarning(const QString& pattern)
    : pattern(pattern)
{
    patterns().append(pattern);
}
ExpectQtWarning::~ExpectQtWarning()
{
    // Removes one entry only: when two objects expect the same pattern, the other one's entry
    // stays.
    patterns().removeOne(pattern);
}

const QStringList& expectedWarnings()
{
    return patterns();
}

} // namespace TestSupport
