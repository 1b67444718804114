#include "ui/browser/DocListSort.h"

#include "base/StringUtils.h"

#include <algorithm>

QDateTime documentRowDate(const XmlNode& row)
{
    const QString text = row.firstElement(u"properties").attribute(u"lastmodified");
    if (text.isEmpty())
        return {};
    const QDateTime local = StringUtils::parseDateText(text);
    return local.isValid() ? local : StringUtils::formatGMTTime(text);
}

void sortDocumentRows(QList<XmlNode>& rows, DocListSortKey key, bool descending)
{
    const auto compare = [key](const XmlNode& a, const XmlNode& b) {
        if (key == DocListSortKey::Name)
            return QString::compare(a.attribute(u"name"), b.attribute(u"name"), Qt::CaseInsensitive);
        const QDateTime first = documentRowDate(a);
        const QDateTime second = documentRowDate(b);
        return first < second ? -1 : (second < first ? 1 : 0);
    };
    std::stable_sort(rows.begin(), rows.end(),
        [&](const XmlNode& a, const XmlNode& b) { return descending ? compare(b, a) < 0 : compare(a, b) < 0; });
}
