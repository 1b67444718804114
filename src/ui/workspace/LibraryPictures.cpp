#include "ui/workspace/LibraryPictures.h"

#include "components/AppSkin.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"
#include "model/DataHelper.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <QHash>
#include <QPainter>
#include <QUrl>

namespace {

QSizeF fitted(QSizeF natural, const QSize& band)
{
    if (natural.width() > band.width() || natural.height() > band.height())
        natural.scale(QSizeF(band), Qt::KeepAspectRatio);
    return natural;
}

QImage drawnFromTemplate(const XmlNode& row, const QSize& band)
{
    const QString kind = row.attribute(u"name");
    if (row.attribute(u"isMasterComponent") == u"true"
        || !ControlFactory::instance().hasClass(ControlFactory::classForKind(kind)))
        return {};
    XmlNode page = XmlNode::element(QStringLiteral("page"));
    XmlNode controls = XmlNode::element(QStringLiteral("controls"));
    page.appendChild(controls);
    XmlNode element = row.deepCopy();
    element.setAttribute(QStringLiteral("id"), QStringLiteral("libraryPicture"));
    controls.appendChild(element);
    WFBase* view = ControlFactory::instance().makeView(element);
    if (!view)
        return {};
    UIScene scene;
    scene.addItem(view);
    SkinUtil::applyTheme(view);
    view->validateNow();
    const QRectF source = view->sceneBoundingRect();
    QImage image;
    if (!source.isEmpty()) {
        const QSizeF size = fitted(source.size() * AppSkin::scale(), band);
        image = QImage(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        scene.render(&painter, QRectF(image.rect()), source);
    }
    scene.removeItem(view);
    view->removeAllItems();
    delete view;
    return image;
}

QImage fromDefaultsPicture(const XmlNode& row, const QSize& band)
{
    const QString kind = QUrl::fromPercentEncoding(row.attribute(u"name").toUtf8());
    const QString name = DataHelper::instance().getDefaultProperty(kind, QStringLiteral("icon"));
    const AppSkin::Icon icon = name.isEmpty() ? AppSkin::Icon{} : AppSkin::picture(name);
    if (!icon)
        return {};
    const QSizeF size = fitted(icon.size * AppSkin::scale(), band);
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.draw(painter, QRectF(image.rect()));
    return image;
}

} // namespace

QImage LibraryPictures::forRow(const XmlNode& row, const QSize& band)
{
    static QHash<QString, QImage> drawn;
    const QString key = row.attribute(u"name") + u'|' + row.attribute(u"isMasterComponent") + u'|'
        + QString::number(band.width()) + u'x' + QString::number(band.height());
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QImage image = drawnFromTemplate(row, band);
    if (image.isNull())
        image = fromDefaultsPicture(row, band);
    drawn.insert(key, image);
    return image;
}
