#pragma once

#include "model/WFModel.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>
#include <cstdlib>

/// The library's entries, controls and composites, in the order the library lists them.
inline QList<XmlNode> libraryEntries()
{
    QList<XmlNode> entries;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& entry : category.elements())
            entries.append(entry);
    }
    return entries;
}

/// How many pixels of two pictures of one size differ by more than anti-aliasing does, and where.
struct Difference {
    int count = 0;
    QRect around;
};

/// Pictures of different sizes differ everywhere.
inline Difference differenceOf(const QImage& a, const QImage& b)
{
    // A stroke drawn whole where it was drawn from a cached picture may blend its edge a few steps apart.
    constexpr int kAntialiasing = 48;
    if (a.size() != b.size())
        return {a.width() * a.height(), a.rect()};
    Difference found;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            const int largest = std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                std::abs(qGreen(p[column]) - qGreen(q[column])), std::abs(qBlue(p[column]) - qBlue(q[column]))});
            if (largest > kAntialiasing) {
                ++found.count;
                found.around |= QRect(column, row, 1, 1);
            }
        }
    }
    return found;
}
