/*
 * Shows another screen in a dialog by moving the screen's own view, not a copy, into the dialog's
 * scene. setPageNumber() takes the view from the document's list and puts it in preview mode,
 * fit() scales it then and again on resize, and closePopup() gives it back in normal mode. Done
 * just emits closed(); the destructor returns the view if nothing did so before.
 */
#include "ui/preview/PopupShowPage.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomPanelButton.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIScene.h"

#include <cmath>

PopupShowPage::PopupShowPage(QWidget* parent)
    : CustomPanel(parent)
    , scene(std::make_unique<UIScene>())
{
    setObjectName(QStringLiteral("PopupShowPage"));
    setResizeable(true);
    setMinResizeWidth(int(std::lround(AppSkin::units(425))));
    setMinResizeHeight(int(std::lround(AppSkin::units(260))));
    containerPage = new SceneHost(scene.get(), this);
    containerPage->setObjectName(QStringLiteral("popupPageArea"));
    containerPage->setStyleSheet(QStringLiteral("background: transparent;"));
    containerPage->setBackgroundBrush(Qt::NoBrush);
    containerPage->setZoomRange(1e-4, 1e4);
    btnCancel = BWDisplayUtils::createCustomPanelButton(
        tr("Done"), int(std::lround(AppSkin::units(65))), Constants::INT_PROP_BUTTON_SIZE, true);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnDone"));
    btnCancel->setAccessibleName(tr("Done"));
    // Disconnecting before the signal makes Done work once, so a double tap cannot emit closed()
    // twice.
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        btnCancel->disconnect(this);
        Q_EMIT closed();
    });
}

// The view has to leave here: a graphics scene deletes the items still in it, and the scene member
// dies right after this body, while the document's list still holds the view.
PopupShowPage::~PopupShowPage()
{
    closePopup();
}

void PopupShowPage::setPageNumber(int index)
{
    // The number is kept even when no view is taken for it. A view already borrowed stays in
    // place.
    intPageNumber = index;
    const auto& pages = WFControlModel::instance().acPages;
    if (page || index < 0 || index >= int(pages.size()))
        return;
    auto* view = dynamic_cast<Page*>(pages[size_t(index)].get());
    if (!view)
        return;
    page = view;
    if (view->scene())
        view->scene()->removeItem(view);
    view->setIsPopupPage(true);
    view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    view->setOpacity(1);
    view->setScale(1);
    view->setPos(0, 0);
    scene->addItem(view);
    const WFControlModel& model = WFControlModel::instance();
    view->setSize(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT);
    containerPage->setSceneRect(0, 0, model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT);
    view->validateNow();
    setTitle(view->dataProvider().attribute(u"name"));
    fit();
}

// Divides the skin scale out again: at scale 2 a fit of 0.5 sets a host zoom of 1, and this
// returns 0.5.
double PopupShowPage::zoom() const
{
    return containerPage->zoom() / AppSkin::scale();
}

void PopupShowPage::fit()
{
    Page* view = page;
    if (!view || containerPage->width() <= 0 || containerPage->height() <= 0)
        return;
    const qreal s = AppSkin::scale();
    if (view->numTotalControls() == 0) {
        containerPage->setZoom(s, QPointF(0, 0));
        containerPage->setScrollPosition({0, 0});
        return;
    }
    const QRectF content = view->getContentRect();
    if (content.right() <= 0 || content.bottom() <= 0)
        return;
    const QSizeF area = QSizeF(containerPage->viewport()->size()) / s;
    // The content is measured from the page's origin: an area of 400 by 300 and edges at 800 and
    // 400 give min(0.5, 0.75) = 0.5.
    const double z = std::min(area.width() / content.right(), area.height() / content.bottom());
    containerPage->setZoom(s * z, QPointF(0, 0));
    containerPage->setScrollPosition(content.topLeft());
}

void PopupShowPage::closePopup()
{
    btnCancel->disconnect(this);
    // Null after the first call, so the destructor may call again.
    if (Page* view = page) {
        view->setScale(1);
        view->setIsPopupPage(false);
        view->setMode(WFConstants::STR_APP_STATE_NORMAL);
        if (view->scene() == scene.get())
            scene->removeItem(view);
    }
    page = nullptr;
}

void PopupShowPage::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    containerPage->setGeometry(content);
    const int header = headerHeight();
    btnCancel->move(
        width() - btnCancel->width() - int(std::lround(AppSkin::units(5))), (header - btnCancel->height()) / 2);
    btnCancel->raise();
    fit();
}
