#pragma once

#include <QString>
#include <QStringList>

/// Helpers every test executable shares.
namespace TestSupport {

/// A file below tests/data.
QString dataPath(const QString& relative);

/// Qt messages of these patterns are expected by the running test and do not fail it.
class ExpectQtWarning {
public:
    explicit ExpectQtWarning(const QString& pattern);
    ~ExpectQtWarning();
    ExpectQtWarning(const ExpectQtWarning&) = delete;
    ExpectQtWarning& operator=(const ExpectQtWarning&) = delete;

private:
    QString pattern;
};

/// Patterns currently expected; used by the message handler.
const QStringList& expectedWarnings();

} // namespace TestSupport
