/*
 * Lists one folder at a time and lets the user walk through the tree by tapping rows. Both
 * setters, pick() and back() lead to listFolder(), which reads the disk into arrRows and has
 * showRows() build one widget per entry. A row widget reports its tap with its index in that list,
 * so rows and widgets have to be rebuilt together. Nothing is listed until both a start folder and
 * at least one file type are known, which lets the setters be called in either order.
 */
#include "ui/browser/FileBrowserView.h"

#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinContainer.h"
#include "components/BWDisplayUtils.h"
#include "components/MockupUtils.h"
#include "ui/BarLabel.h"
#include "ui/Units.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

constexpr QRgb kFrameBorder = 0xE1E1E1;
constexpr QRgb kRowColour = 0xDFE1E3;
constexpr QRgb kPressedColour = 0x989BA3;
constexpr QRgb kSelectedColour = 0x383838;

QString localPath(const QString& path)
{
    // A text with the file scheme becomes a plain path; a path such as "/data/docs" has no scheme
    // and passes unchanged.
    const QUrl url(path);
    return url.isLocalFile() ? url.toLocalFile() : path;
}

/// One entry: its picture and name on the browser's grey row.
class FileBrowserItemRender final : public QWidget {
public:
    FileBrowserItemRender(const FileBrowserRow& row, QWidget* parent = nullptr)
        : QWidget(parent)
        , row(row)
        , icon(AppSkin::picture(row.folder ? QStringLiteral("filebrowser_folder") : QStringLiteral("filebrowser_file")))
    {
        setObjectName(QStringLiteral("fileRow"));
        setAccessibleName(row.name);
        setFixedHeight(units(60));
    }

    // Called at the end of a release inside the row. It may lead to this row being taken out of
    // the list, so nothing in the row runs after it.
    std::function<void()> onTap;
    bool selected = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(pressed ? kPressedColour : (selected ? kSelectedColour : kRowColour)));
        const QSizeF size = icon.size * AppSkin::scale();
        const QRectF iconRect(units(5), (height() - size.height()) / 2, size.width(), size.height());
        if (icon)
            icon.draw(painter, iconRect);
        painter.setFont(AppSkin::font(units(14)));
        painter.setPen(selected ? Qt::white : Qt::black);
        // The name starts 10 units after the picture and stops 10 before the right edge.
        painter.drawText(QRectF(iconRect.right() + units(10), 0, width() - iconRect.right() - units(20), height()),
            Qt::AlignVCenter | Qt::AlignLeft, row.name);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        pressed = true;
        update();
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        pressed = false;
        update();
        if (rect().contains(event->position().toPoint()) && onTap)
            onTap();
    }

private:
    // The row's own copy, so it can still paint its name after the view has cleared its list.
    FileBrowserRow row;
    AppSkin::Icon icon;
    bool pressed = false;
};

} // namespace

FileBrowserView::FileBrowserView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FileBrowserView"));
    titleLabel = createBarLabel(QStringLiteral("titleContent"), this);
    titleLabel->setObjectName(QStringLiteral("lblFolder"));

    btnBack = MockupUtils::createPropEditIconButton(
        AppSkin::picture(QStringLiteral("back_icon")), this, units(60), units(40), QStringLiteral("btnBack"));
    btnBack->setAccessibleName(tr("Back"));
    connect(btnBack, &QAbstractButton::clicked, this, &FileBrowserView::back);

    list = new AppSkinContainer(QStringLiteral("VContainerWoBG"), this);
    list->setObjectName(QStringLiteral("lstFiles"));
    AppSkinContainer::Styles styles = list->containerStyles();
    styles.gap = units(2);
    styles.horizontalScrollPolicy = Qt::ScrollBarAlwaysOff;
    // No alignment: rows are stretched to the list's width.
    styles.horizontalAlign = Qt::Alignment();
    list->setContainerStyles(styles);
}

void FileBrowserView::setBrowsePath(const QString& path)
{
    // Cleaning removes a trailing slash and dot segments. back() compares against this form, and
    // the title needs it: "/data/docs/" would otherwise have an empty last section instead of
    // "docs".
    strBrowsePath = QDir::cleanPath(localPath(path));
    listFolder(strBrowsePath);
}

void FileBrowserView::setFileTypes(const QStringList& types)
{
    arrFileTypes.clear();
    for (const QString& type : types) {
        // Drops repeated types and keeps the order of their first appearance.
        if (!arrFileTypes.contains(type))
            arrFileTypes.append(type);
    }
    listFolder(strBrowsePath);
}

QString FileBrowserView::title() const
{
    return titleLabel ? titleLabel->text() : QString();
}

// The extension is what follows the last dot, so "plan.final.xml" counts as "xml". A name without
// a dot is refused, and so is "plan.XML" when the list holds "xml".
bool FileBrowserView::offered(const QFileInfo& file) const
{
    if (file.isHidden() || !file.fileName().contains(QLatin1Char('.')))
        return false;
    const QString name = file.fileName();
    return arrFileTypes.contains(name.mid(name.lastIndexOf(QLatin1Char('.')) + 1), Qt::CaseSensitive);
}

void FileBrowserView::listFolder(const QString& folder)
{
    if (folder.isEmpty() || arrFileTypes.isEmpty())
        return;
    intSelected = -1;
    arrRows.clear();
    strCurrentFolder = folder;
    if (titleLabel)
        titleLabel->setText(folder.section(QLatin1Char('/'), -1));
    // An unreadable folder lists as empty; Back still works from it.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // Hidden entries are requested from QDir and then dropped here, folders included.
        if (entry.isHidden())
            continue;
        // Folders are listed whatever the file types are, since the user has to pass through them.
        // Entries keep the order in which QDir delivers them, folders and files mixed.
        if (entry.isDir())
            arrRows.append({.name = entry.fileName(), .path = entry.absoluteFilePath(), .folder = true});
        else if (offered(entry))
            arrRows.append({.name = entry.fileName(), .path = entry.absoluteFilePath(), .folder = false});
    }
    showRows();
}

void FileBrowserView::showRows()
{
    if (!list)
        return;
    // This can run inside the tap of one of these rows, when a folder is picked, so that row must
    // survive until its handler returns. Detaching takes the old rows out of the list at once,
    // while deleteLater() puts off their destruction.
    for (QWidget* row : list->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        row->setParent(nullptr);
        row->deleteLater();
    }
    for (int i = 0; i < arrRows.size(); ++i) {
        auto* view = new FileBrowserItemRender(arrRows.at(i));
        view->onTap = [this, view, i] {
            for (auto* other : list->content()->findChildren<FileBrowserItemRender*>(Qt::FindDirectChildrenOnly)) {
                other->selected = other == view;
                other->update();
            }
            // Comes last because picking a folder replaces the rows, including the one that was
            // tapped.
            pick(i);
        };
        list->addChild(view);
        view->show();
    }
}

void FileBrowserView::pick(int index)
{
    // An index outside the list is ignored, which covers an empty list as well.
    if (index < 0 || index >= arrRows.size())
        return;
    intSelected = index;
    // Has to be a copy: listFolder() clears arrRows before it uses the path passed to it, and a
    // reference into the list would then dangle.
    const FileBrowserRow row = arrRows.at(index);
    const QFileInfo info(row.path);
    // The disk is asked again instead of relying on the folder flag from the time of listing.
    if (info.isDir()) {
        listFolder(row.path);
        return;
    }
    if (offered(info))
        Q_EMIT selectedFileLoadComplete(row.path);
}

void FileBrowserView::back()
{
    // The start folder is tested first: it may be a root, which has no parent, and must still be left.
    if (QDir::cleanPath(strCurrentFolder) == strBrowsePath) {
        Q_EMIT closeRequested();
        return;
    }
    QDir folder(strCurrentFolder);
    if (!folder.cdUp())
        return;
    listFolder(folder.absolutePath());
}

void FileBrowserView::removeAllItems()
{
    // Cuts the button's link to this view before the children go, so a late click cannot reach
    // back().
    btnBack->disconnect(this);
    arrRows.clear();
    BWDisplayUtils::removeAllItems(this);
    // title(), listFolder(), showRows() and resizeEvent() test these pointers and skip the widgets
    // once they are null.
    titleLabel = nullptr;
    btnBack = nullptr;
    list = nullptr;
}

QRect FileBrowserView::listFrame() const
{
    const int gap = units(2);
    const int top = units(42) + gap;
    // At one pixel per unit a 320 by 480 view gets a frame at (2, 44) of 316 by 434. The list lies
    // another 2 units inside it, which leaves the border visible.
    return QRect(gap, top, width() - 2 * gap, height() - top - gap);
}

void FileBrowserView::resizeEvent(QResizeEvent*)
{
    if (!titleLabel)
        return;
    const int bar = units(42);
    btnBack->setGeometry(width() - units(60), (bar - units(40)) / 2, units(60), units(40));
    titleLabel->setGeometry(units(10), 0, std::max(0, btnBack->x() - units(20)), bar);
    const int gap = units(2);
    list->setGeometry(listFrame().adjusted(gap, gap, -gap, -gap));
}

void FileBrowserView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    MockupUtils::drawAppBar(painter, width(), units(42));
    painter.setPen(QColor(kFrameBorder));
    // drawRect() with a thin pen covers one pixel more than the given width and height, hence the
    // reduction.
    painter.drawRect(listFrame().adjusted(0, 0, -1, -1));
}
