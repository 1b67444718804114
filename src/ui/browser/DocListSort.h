#pragma once

#include "base/XmlNode.h"

#include <QDateTime>
#include <QList>
#include <QString>

/// The keys of the document list's Sort drop-down.
enum class DocListSortKey { Name, Date };

/// Orders `document` rows of the list in place: by their `name` ignoring case, or by the `lastmodified` date
/// of their `properties`. The sort is stable, in either direction: rows that compare equal keep their order.
void sortDocumentRows(QList<XmlNode>& rows, DocListSortKey key, bool descending);

/// The `lastmodified` text of a row read as a date: the local list's date text or the server's form.
QDateTime documentRowDate(const XmlNode& row);
