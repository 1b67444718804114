#pragma once

#include "base/XmlIO.h"

#include <QByteArrayView>
#include <QStringView>

#include <optional>

/// A look over the markup of a document before the stream reader takes it, in one pass and in time linear in
/// its size. The reader checks an element's attributes for duplicates pair by pair, so an element with a
/// hundred thousand of them would keep it busy for minutes; such an element, and a document type declaration,
/// is refused here instead. What is not well formed is left for the reader to report.
namespace XmlBounds {

struct Breach {
    QString why;
    qint64 line = 0;
};

/// Bytes in an encoding whose markup characters are those of ASCII (UTF-8, Latin-1).
std::optional<Breach> check(QByteArrayView bytes, const XmlParseOptions& options);
std::optional<Breach> check(QStringView text, const XmlParseOptions& options);

} // namespace XmlBounds
