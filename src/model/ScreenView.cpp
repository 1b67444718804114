/*
 * Fills in a screen's name or pending action only where its page element has none, so an earlier
 * value wins; a null page is skipped.
 */
#include "model/ScreenView.h"

#include "model/WFControlModel.h"

void ScreenView::setDefaultName(int number)
{
    XmlNode page = dataProvider();
    if (page && page.attribute(u"name").isEmpty())
        page.setAttribute(QStringLiteral("name"), QStringLiteral("Mockup ") + QString::number(number));
}

void ScreenView::setActionUpdate(const QString& action)
{
    const XmlNode page = dataProvider();
    if (page && page.attribute(u"action").isEmpty())
        WFControlModel::instance().setUpdateStatus(page, action);
}
