#pragma once

#include "base/XmlNode.h"

#include <QString>
#include <QStringView>

class IWFControl;
class PageHost;
class UIComponent;

/// Small helpers that the screen, group and master views share.
namespace ViewSupport {

/// The control protocol of a view, or null.
IWFControl* controlOf(UIComponent* view);
/// The installed host, or null.
PageHost* host();
/// A number attribute of a node; 0 when it is empty or not finite.
double number(const XmlNode& node, QStringView name);
/// Writes a number attribute in its shortest form; nothing on a null node.
void setNumber(XmlNode node, const QString& name, double value);
/// A number attribute of the element's `transform`.
double transformNumber(const XmlNode& element, QStringView name);
/// Binds a view to an element again: a group keeps its child views.
void rebind(UIComponent* view, const XmlNode& element);

} // namespace ViewSupport
