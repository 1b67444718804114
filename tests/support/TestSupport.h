#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

/// Helpers every test executable shares.
namespace TestSupport {

/// An unoptimised build, and one under the sanitizers, runs several times slower: its bounds of time are longer.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
inline constexpr int kSlowBuildFactor = 5;
#else
inline constexpr int kSlowBuildFactor = 1;
#endif

/// A file below tests/data.
QString dataPath(const QString& relative);

/// The picture as the bytes of a file of that format ("PNG", "JPEG").
QByteArray encodedPicture(const QImage& picture, const char* format);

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
