#pragma once

#include <QString>
#include <QStringView>

/// Element, attribute and type names of BMML files.
namespace BmmlNames {

inline const QString TYPE_PREFIX = QStringLiteral("com.vezizuza.mockups::");
/// The type of a group, which stands without the prefix.
inline const QString TYPE_GROUP = QStringLiteral("__group__");
inline const QString TYPE_SYMBOL = QStringLiteral("com.vezizuza.mockups::Component");
inline const QString TYPE_IMAGE = QStringLiteral("com.vezizuza.mockups::Image");
inline const QString TYPE_COVER_FLOW = QStringLiteral("com.vezizuza.mockups::CoverFlow");

inline const QString MOCKUP = QStringLiteral("mockup");
inline const QString CONTROLS = QStringLiteral("controls");
inline const QString CONTROL = QStringLiteral("control");
inline const QString CONTROL_PROPERTIES = QStringLiteral("controlProperties");
inline const QString GROUP_CHILDREN = QStringLiteral("groupChildrenDescriptors");
inline const QString CONTROL_TYPE_ID = QStringLiteral("controlTypeID");
inline const QString CONTROL_ID = QStringLiteral("controlID");
inline const QString CONTROL_NAME = QStringLiteral("controlName");
inline const QString Z_ORDER = QStringLiteral("zOrder");
inline const QString IS_IN_GROUP = QStringLiteral("isInGroup");
inline const QString SRC = QStringLiteral("src");
inline const QString OVERRIDE = QStringLiteral("override");

/// The full `controlTypeID` of a BMML type: the prefix and the type, except for groups.
inline QString typeId(QStringView type)
{
    return type == TYPE_GROUP ? TYPE_GROUP : TYPE_PREFIX + type;
}

} // namespace BmmlNames
