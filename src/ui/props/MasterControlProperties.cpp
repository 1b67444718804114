/*
 * Opens for a selection of exactly one master component and offers to break it apart or delete its
 * source. On each update the class of the selected target decides whether the section is open,
 * while the panel's element supplies the instance data behind the delete button. The button's
 * visibility is derived from that data, so the data has to be set first. Breaking apart goes
 * straight to the editor; deleting waits for a yes from the user and then runs an operation on the
 * master's id.
 */
#include "ui/props/MasterControlProperties.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"
#include "operations/MasterOperations.h"
#include "ui/props/Properties.h"
#include "view/MasterComponent.h"

#include <QLabel>

#include <algorithm>

namespace {

int scale()
{
    return qMax(1, ManageModel::instance().appScaleFactor);
}

} // namespace

MasterControlProperties::MasterControlProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Master Component"), this))
    , btnBreakApart(new AppSkinButton(QString(), QStringLiteral("Break apart"), this))
    , btnDeleteSource(new AppSkinButton(QString(), QStringLiteral("Delete Source"), this))
{
    setObjectName(QStringLiteral("uiMasterControlProperties"));
    btnBreakApart->setObjectName(QStringLiteral("btnBreakApart"));
    btnBreakApart->setAccessibleName(QStringLiteral("Break apart"));
    btnDeleteSource->setObjectName(QStringLiteral("btnDeleteSource"));
    btnDeleteSource->setAccessibleName(QStringLiteral("Delete Source"));
    connect(btnBreakApart, &AppSkinButton::clicked, this, [] { Editor::instance().breakMasterControl(); });
    connect(btnDeleteSource, &AppSkinButton::clicked, this, &MasterControlProperties::deleteSource);
    setVisible(false);
}

void MasterControlProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    const QList<UIComponent*> targets = panel ? panel->targets() : QList<UIComponent*>();
    setOpen(targets.size() == 1 && dynamic_cast<MasterComponent*>(targets.first()));
    // Cleared first, so that an instance from an earlier selection cannot be deleted through this
    // section after the selection has changed.
    xmlInstance = {};
    // An open section implies a panel, since without one the target list is empty; that is why the
    // pointer is used here without another check.
    if (isOpen() && panel->dataProvider.size() == 1
        && panel->dataProvider.first().attribute(u"isMasterComponent") == u"true")
        xmlInstance = panel->dataProvider.first();
    resetValues();
}

void MasterControlProperties::resetValues()
{
    btnDeleteSource->setVisible(!xmlInstance.isNull() && !xmlInstance.attribute(u"masterid").isEmpty());
}

void MasterControlProperties::deleteSource()
{
    const QString masterId = xmlInstance.isNull() ? QString() : xmlInstance.attribute(u"masterid");
    if (masterId.isEmpty())
        return;
    // The id is captured by value, so the answer applies to the master that was asked about even
    // if the selection has replaced xmlInstance meanwhile.
    Editor::instance().host().askYesNo(AlertKeys::DELETE_MASTER_SOURCE, [masterId](bool yes) {
        if (!yes)
            return;
        auto operation = std::make_shared<MasterControlDeleteOperation>(masterId);
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    });
}

int MasterControlProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    // The same stack that resizeEvent lays out: header, gap, one row of buttons, plus the bottom
    // padding. Change both together.
    return lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_VGAP + Constants::INT_PROP_BUTTON_SIZE
        + Constants::INT_PAD_PROP_BOTTOM;
}

void MasterControlProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    const int s = scale();
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - Constants::INT_PROPERTIES_HGAP, lblHeader->sizeHint().height());
    const int y = lblHeader->height() + Constants::INT_PROPERTIES_VGAP;
    // Each button is at least as wide as its label needs, so that neither label is cut.
    btnBreakApart->setGeometry(
        Constants::INT_PROPERTIES_HGAP, y, std::max(70 * s, btnBreakApart->sizeHint().width()), button);
    // QRect::right() is x + width - 1, so the added 1 gives the true edge: a button at 10 that is
    // 70 wide has right() 79 and ends at 80.
    btnDeleteSource->setGeometry(btnBreakApart->geometry().right() + 1 + Constants::INT_PROPERTIES_VGAP, y,
        std::max(90 * s, btnDeleteSource->sizeHint().width()), button);
}
