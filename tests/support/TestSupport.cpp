#include "support/TestSupport.h"

#include <QDir>

namespace TestSupport {

namespace {
QStringList& patterns()
{
    static QStringList list;
    return list;
}
} // namespace

QString dataPath(const QString& relative)
{
    const QString root = qEnvironmentVariable("PLANDRA_TEST_DATA", QStringLiteral(PLANDRA_TEST_DATA_DIR));
    return QDir(root).filePath(relative);
}

ExpectQtWarning::ExpectQtWarning(const QString& pattern)
    : pattern(pattern)
{
    patterns().append(pattern);
}
ExpectQtWarning::~ExpectQtWarning()
{
    patterns().removeOne(pattern);
}

const QStringList& expectedWarnings()
{
    return patterns();
}

} // namespace TestSupport
