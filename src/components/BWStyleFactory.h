#pragma once

#include <QString>

/// The names of the shared text styles of the application's style sheet (`AppSkin::textStyleFont`).
class BWStyleFactory {
public:
    static inline const QString STYLE_WHITE_CONTENT = QStringLiteral("whiteContent");
    static inline const QString STYLE_BLACK_CONTENT = QStringLiteral("blackContent");
    static inline const QString STYLE_GREY_CONTENT = QStringLiteral("greyContent");
    static inline const QString STYLE_NORMAL_TITLE = QStringLiteral("normalTitle");
};
