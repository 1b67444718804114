#pragma once

#include "bmml/KindConverters.h"

#include <optional>

/// How the value of one `KindSetting` changes on its way between BMML and the document model, as its
/// `KindValue` says.
namespace KindValues {

/// Writes what the BMML `value` stands for into the setting's attribute of `target` (an icon into `icon` and
/// `iconSize`); nothing into a null target. `properties` are the control's BMML properties, from which each
/// colour of alternating rows takes the other.
void importValue(const KindSetting& setting, XmlNode target, const QString& value, const XmlNode& properties);

/// The BMML value for the model's `value`; none when the setting writes nothing for it. `source` is the element
/// that holds the value, whose `iconSize` goes with an icon.
std::optional<QString> exportValue(const KindSetting& setting, const XmlNode& source, const QString& value);

} // namespace KindValues
