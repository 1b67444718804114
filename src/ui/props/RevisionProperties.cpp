/*
 * Shows the revision count of the page targeted by the properties panel and opens that page's
 * history on request. setRevisionCounts stores the loaded counts, updateProperties decides whether
 * the section applies, and resetValues looks up the count by the page's id. The id found there is
 * kept for viewClicked, so the lookup has to run before the button can be of use.
 */
#include "ui/props/RevisionProperties.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "editor/Editor.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"

#include <QLabel>

namespace {

int scale()
{
    // Never less than 1, so a factor of 0 can't collapse the column widths.
    return qMax(1, ManageModel::instance().appScaleFactor);
}

} // namespace

RevisionProperties::RevisionProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Revision History"), this))
    , lblTitle(new QLabel(QStringLiteral("Revision count:"), this))
    , lblCount(new QLabel(QStringLiteral("0"), this))
    , btnView(new AppSkinButton(QString(), QStringLiteral("View"), this))
{
    setObjectName(QStringLiteral("uiRevisionProperties"));
    lblTitle->setFont(AppSkin::textStyleFont(u"greyContent"));
    lblTitle->setStyleSheet(QStringLiteral("color: #666666"));
    lblCount->setFont(AppSkin::textStyleFont(u"titleContent"));
    lblCount->setStyleSheet(QStringLiteral("color: #000000"));
    lblCount->setObjectName(QStringLiteral("lblRevisionCount"));
    btnView->setObjectName(QStringLiteral("btnViewRevisions"));
    btnView->setAccessibleName(QStringLiteral("View revisions"));
    btnView->setEnabled(false);
    connect(btnView, &AppSkinButton::clicked, this, &RevisionProperties::viewClicked);
    setVisible(false);
}

void RevisionProperties::setRevisionCounts(const std::optional<QList<XmlNode>>& counts)
{
    revisionCounts = counts;
    updateProperties();
}

void RevisionProperties::updateProperties()
{
    // Cleared first, so a section that closes keeps no id from the previous page.
    strScreenId.clear();
    const Properties* panel = Properties::instance();
    // Tests whether counts are present, not whether there are some: an empty list still opens the
    // section with a count of 0.
    setOpen(panel && revisionCounts && WFControlModel::instance().isWebEnabled && panel->isTargetPage);
    resetValues();
}

void RevisionProperties::resetValues()
{
    // The defaults come first, so the early return and a page without a matching count both leave
    // 0 and a disabled button.
    btnView->setEnabled(false);
    lblCount->setText(QStringLiteral("0"));
    const Properties* panel = Properties::instance();
    // The open test also protects the dereference of revisionCounts below, because
    // updateProperties opens the section only when counts are present.
    if (!isOpen() || !panel || panel->dataProvider.isEmpty() || panel->dataProvider.first().isNull())
        return;
    strScreenId = panel->dataProvider.first().attribute(u"id");
    for (const XmlNode& count : *revisionCounts) {
        if (count.name() != strScreenId)
            continue;
        lblCount->setText(count.text());
        // A matching node with text "3" shows 3 and enables the button; "0" shows 0 and leaves it
        // disabled.
        btnView->setEnabled(Numbers::parse(count.text()) > 0);
        break;
    }
}

void RevisionProperties::viewClicked()
{
    EditorHost& host = Editor::instance().host();
    // The conditions are tested at the click, since they may have changed after the button was
    // enabled. The first that fails gives its tip, and nothing opens.
    if (!WFControlModel::instance().isWebEnabled)
        host.addNewTip(AlertKeys::NOT_WEB_ENABLED_REVISIONS);
    else if (!host.isEditPermission())
        host.addNewTip(AlertKeys::NO_PERMISSION_REVISIONS);
    else if (!ManageModel::instance().isNetStatus)
        host.addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
    else
        ShellCommands::instance().showRevisions(strScreenId);
}

int RevisionProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    return lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP + Constants::INT_PROP_BUTTON_SIZE
        + Constants::INT_PAD_PROP_BOTTOM;
}

void RevisionProperties::resizeEvent(QResizeEvent* event)
{
    PropertiesSection::resizeEvent(event);
    const int s = scale();
    const int gap = Constants::INT_PROPERTIES_HGAP;
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    lblHeader->setGeometry(0, 0, width() - gap, lblHeader->sizeHint().height());
    const int y = lblHeader->height() + gap;
    lblTitle->setGeometry(gap, y, 100 * s, button);
    // With a scale of 2 the title is 200 wide and the count 80, starting right where the title
    // ends.
    lblCount->setGeometry(lblTitle->geometry().right() + 1, y, 40 * s, button);
    btnView->setGeometry(width() - Constants::INT_PROPERTIES_VGAP - 50 * s, y, 50 * s, button);
}
