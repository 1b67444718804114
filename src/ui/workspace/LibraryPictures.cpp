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

/// The views that draw a row: the row's own control or, for a template made of several controls, each of
/// its members at its place inside the template.
QList<WFBase*> viewsOf(const XmlNode& row)
{
    QList<WFBase*> views;
    const XmlNode members = row.firstElement(u"groupcontrols");
    const QList<XmlNode> elements = members ? members.elements() : QList<XmlNode>{row};
    for (const XmlNode& source : elements) {
        const QString kind = source.attribute(u"name");
        if (source.attribute(u"isMasterComponent") == u"true"
            || !ControlFactory::instance().hasClass(ControlFactory::classForKind(kind)))
            continue;
        XmlNode page = XmlNode::element(QStringLiteral("page"));
        XmlNode controls = XmlNode::element(QStringLiteral("controls"));
        page.appendChild(controls);
        XmlNode element = source.deepCopy();
        element.setAttribute(QStringLiteral("id"), QStringLiteral("libraryPicture%1").arg(views.size()));
        controls.appendChild(element);
        if (WFBase* view = ControlFactory::instance().makeView(element))
            views.append(view);
    }
    return views;
}

QImage drawnFromTemplate(const XmlNode& row, const QSize& band)
{
    if (row.attribute(u"isMasterComponent") == u"true")
        return {};
    const QList<WFBase*> views = viewsOf(row);
    if (views.isEmpty())
        return {};
    UIScene scene;
    QRectF source;
    for (WFBase* view : views) {
        scene.addItem(view);
        SkinUtil::applyTheme(view);
        view->validateNow();
        source = source.united(view->sceneBoundingRect());
    }
    // A long strip, such as a row of letters, shrunk whole would be too thin to read: its start shows
    // instead, at most twice as long for its width as the band.
    const qreal bandAspect = band.height() > 0 ? band.width() / qreal(band.height()) : 1;
    if (!source.isEmpty() && source.width() / source.height() > 2 * bandAspect)
        source.setWidth(source.height() * 2 * bandAspect);
    if (!source.isEmpty() && source.height() / source.width() > 2 / bandAspect)
        source.setHeight(source.width() * 2 / bandAspect);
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
    for (WFBase* view : views) {
        scene.removeItem(view);
        view->removeAllItems();
        delete view;
    }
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
