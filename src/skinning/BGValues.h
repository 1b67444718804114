#pragma once

#include <QList>
#include <QString>

/// The background styles of a skin's host, read anew for every paint.
///
/// Colours read as unsigned 32-bit values (empty or unreadable: 0); numbers as doubles (empty: 0, unreadable
/// or unset: NaN); lists split at commas, an unset colour list giving [0] and an unset number list [NaN].
struct BGValues {
    double cornerRadius = 0;
    quint32 iconColor = 0;
    quint32 borderColor = 0;
    double borderAlpha = 0;
    QString bgFillStyle;
    quint32 backgroundColor = 0;
    double backgroundAlpha = 0;
    quint32 rollOverColor = 0;
    quint32 selectionColor = 0;
    quint32 headerColor = 0;
    quint32 chromeColor = 0;
    QList<quint32> gradientColors;
    QList<quint32> gradientRolloverColors;
    QList<quint32> gradientSelectionColors;
    QList<quint32> gradientHeaderColors;
    QList<double> gradientAlphas;
    QList<double> gradientRatios;
    /// Always linear.
    QString gradientType = u"linear"_qs;
    /// In radians.
    double gradientAngle = 0;

    bool isGradient() const { return bgFillStyle == u"Gradient"; }
};
