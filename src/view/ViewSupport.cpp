#include "view/ViewSupport.h"

#include "base/Numbers.h"
#include "controls/core/IWFControl.h"
#include "view/PageHost.h"
#include "view/WFGroupControl.h"

namespace ViewSupport {

IWFControl* controlOf(UIComponent* view)
{
    return dynamic_cast<IWFControl*>(view);
}

PageHost* host()
{
    return PageHosting::instance().host();
}

double number(const XmlNode& node, QStringView name)
{
    return Numbers::finite(Numbers::parse(node.attribute(name)));
}

void setNumber(XmlNode node, const QString& name, double value)
{
    if (node)
        node.setAttribute(name, Numbers::format(value));
}

double transformNumber(const XmlNode& element, QStringView name)
{
    return number(element.firstElement(u"transform"), name);
}

void rebind(UIComponent* view, const XmlNode& element)
{
    if (auto* group = qobject_cast<WFGroupControl*>(view))
        group->updateSourceData(element);
    else if (IWFControl* control = controlOf(view))
        control->setXmlData(element);
}

} // namespace ViewSupport
