/*
 * Gives access to the screens, comments and control defaults of the open document, whose state
 * lives in `WFControlModel` and `WFModel`. A screen exists twice, as a view in `acPages` and as a
 * `page` element in `xmlPages`, and the two are matched by position, so changes to one list have
 * to be mirrored in the other. Changes to pages and comments are also noted in the element's
 * `action` attribute, where "insert" outranks later moves. The object itself keeps only two
 * caches: the index of default properties and the record of comment threads cut loose from their
 * control.
 */
#include "model/DataHelper.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "base/Numbers.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

const QString kAction = QStringLiteral("action");
const QString& kInsert = WFConstants::ACTION_TYPE_INSERT;
const QString& kUpdate = WFConstants::ACTION_TYPE_UPDATE;
const QString& kDelete = WFConstants::ACTION_TYPE_DELETE;
const QString& kMoved = WFConstants::ACTION_TYPE_MOVED;
const QString kDefaultPageName = QString::fromLatin1(Constants::STR_DEFAULT_PAGE_NAME);

// Pictures beyond this side are not made; a screen is at most 4095 units wide.
constexpr int kLargestBitmapSide = 8192;

WFControlModel& model()
{
    return WFControlModel::instance();
}

// Positions used throughout count only the `page` children, so any other element in the list does
// not shift them. A null list gives no pages.
QList<XmlNode> pageElements(const XmlNode& list)
{
    return list ? list.elements(u"page") : QList<XmlNode>();
}

double number(const QString& text)
{
    return Numbers::finite(Numbers::parse(text));
}

// Visits an element before its children. The children are listed only after the visit, so changes
// the visitor makes to them are seen.
template <class Visit> void forEachElement(const XmlNode& element, const Visit& visit)
{
    visit(element);
    for (const XmlNode& child : element.elements())
        forEachElement(child, visit);
}

} // namespace

QString DataHelper::newId()
{
    return GUID::create();
}

int DataHelper::intTotalPages() const
{
    return int(pageElements(model().xmlPages).size());
}

// The view stays owned by `acPages`. Null is an ordinary answer, since callers such as the exports
// count elements with `intTotalPages` but fetch views here.
ScreenView* DataHelper::getPageInstance(int index) const
{
    const auto& views = model().acPages;
    return index >= 0 && index < int(views.size()) ? views[size_t(index)].get() : nullptr;
}

XmlNode DataHelper::getPageByOrder(int index, const QString& selector) const
{
    const QList<XmlNode> pages = getDocumentPages(selector);
    return index >= 0 && index < pages.size() ? pages[index] : XmlNode();
}

// Collects every live page with that id, not just the first; pages in the deleted list are not
// searched.
QList<XmlNode> DataHelper::getPageByID(const QString& id) const
{
    QList<XmlNode> found;
    for (const XmlNode& page : pageElements(model().xmlPages)) {
        if (page.attribute(u"id") == id)
            found.append(page);
    }
    return found;
}

// Gives -1 for a node that is not among the live pages, such as a deleted one.
int DataHelper::getPageNumber(const XmlNode& page) const
{
    return int(pageElements(model().xmlPages).indexOf(page));
}

QList<XmlNode> DataHelper::getDocumentPages(const QString& selector) const
{
    if (selector == WFConstants::STR_PAGE_NORMAL)
        return pageElements(model().xmlPages);
    if (selector == WFConstants::STR_PAGE_DELETED)
        return pageElements(model().xmlDeletedPages);
    return {};
}

// Hands out the model's own vector, so changes made through the pointer take effect at once. An
// unknown selector gives null.
std::vector<ScreenViewPtr>* DataHelper::getPageArray(const QString& selector) const
{
    if (selector == WFConstants::STR_PAGE_NORMAL)
        return &model().acPages;
    if (selector == WFConstants::STR_PAGE_DELETED)
        return &model().acDeletedPages;
    return nullptr;
}

// Takes over the view and brings its element into the document. A negative index appends; one past
// the end does too, so index 9 among 3 screens inserts at 3.
void DataHelper::addPage(ScreenViewPtr view, int index)
{
    if (!view)
        return;
    WFControlModel& state = model();
    XmlNode page = view->dataProvider();
    const bool rendered = state.isDocumentRendered();
    // Kept because `view` is empty once it has been moved into the list, while the naming at the
    // end still needs the screen.
    ScreenView* added = view.get();

    // A screen that comes back must not stay recorded as deleted. If its element is the very node
    // that `deletePage` put there, this also frees it from that list before it is added below.
    for (const XmlNode& deleted : pageElements(state.xmlDeletedPages)) {
        if (deleted.attribute(u"id") == page.attribute(u"id"))
            deleted.detach();
    }

    if (index < 0) {
        state.acPages.push_back(std::move(view));
        // Until the document is rendered only the view list grows here, and `xmlPages` is left as
        // it is.
        if (rendered && state.xmlPages) {
            state.xmlPages.appendChild(page);
            state.setUpdateStatus(page, kInsert);
        }
    } else {
        const size_t at = std::min(size_t(index), state.acPages.size());
        state.acPages.insert(state.acPages.begin() + qsizetype(at), std::move(view));
        if (rendered && state.xmlPages) {
            const QList<XmlNode> pages = pageElements(state.xmlPages);
            if (index < pages.size())
                state.xmlPages.insertBefore(page, pages[index]);
            else
                state.xmlPages.appendChild(page);
            // A screen still marked "insert" keeps that mark; any other one placed at a position
            // is marked as moved.
            if (page.attribute(kAction) != kInsert)
                state.setUpdateStatus(page, kMoved);
        }
    }

    // A stored screen without a name takes the next default name too, not a placeholder number.
    if (page.attribute(u"name").isEmpty())
        added->setDefaultName(
            validateDefaultNameIndex(pageElements(state.xmlPages), kDefaultPageName, QStringLiteral("name")));
}

// Removes the element and the view, each only if the index fits its own list. The caller receives
// the view and may hand it back to `addPage`; dropping it destroys the screen.
ScreenViewPtr DataHelper::deletePage(int index)
{
    WFControlModel& state = model();
    const QList<XmlNode> pages = pageElements(state.xmlPages);
    if (index >= 0 && index < pages.size()) {
        XmlNode page = pages[index];
        page.detach();
        // With web support on, the element is kept as a deletion record. A screen still marked
        // "insert" leaves none, as its insertion was still pending.
        if (state.isWebEnabled && page.attribute(kAction) != kInsert) {
            state.setUpdateStatus(page, kDelete);
            state.xmlDeletedPages.appendChild(page);
        }
    }
    if (index < 0 || index >= int(state.acPages.size()))
        return nullptr;
    ScreenViewPtr view = std::move(state.acPages[size_t(index)]);
    state.acPages.erase(state.acPages.begin() + index);
    return view;
}

// Both indexes refer to the order before the move. With A, B, C, moving 0 to 2 gives B, C, A for
// `After` and B, A, C for `Before`. Only the elements move here; `acPages` is not touched.
void DataHelper::reOrderPage(int source, int destination, Placement where)
{
    const QList<XmlNode> pages = pageElements(model().xmlPages);
    if (source < 0 || destination < 0 || source >= pages.size() || destination >= pages.size() || source == destination)
        return;
    XmlNode moving = pages[source];
    const XmlNode anchor = pages[destination];
    // Read before the detach, after which the element has no parent. The anchor is held as a node,
    // so the shift in positions does not matter.
    XmlNode parent = moving.parent();
    moving.detach();
    if (where == Placement::After)
        parent.insertAfter(moving, anchor);
    else
        parent.insertBefore(moving, anchor);
    // Written offline too: the move waits in the package for the first online save.
    if (moving.attribute(kAction) != kInsert)
        moving.setAttribute(kAction, kMoved);
}

// Finds the next free number for a default name: one more than the highest last digit run among
// texts that start with the prefix. With the prefix "Page", the names "Page 2" and "Page 3 v10"
// give 11, since the last run of the second is 10. Without any numbered match the result is 1.
int DataHelper::validateDefaultNameIndex(
    const QList<XmlNode>& elements, const QString& prefix, const QString& attribute)
{
    static const QRegularExpression digitRun(QStringLiteral("[0-9]+"));
    int result = 1;
    for (const XmlNode& element : elements) {
        const QString text = attribute.isEmpty() ? element.text() : element.attribute(attribute);
        if (!text.startsWith(prefix))
            continue;
        QString last;
        for (auto it = digitRun.globalMatch(text); it.hasNext();)
            last = it.next().captured();
        if (last.isEmpty())
            continue;
        bool ok = false;
        const qlonglong value = last.toLongLong(&ok);
        // Runs too long for 64 bits, or whose successor would not fit an int, are ignored rather
        // than wrapped.
        if (ok && value < std::numeric_limits<int>::max())
            result = std::max(result, int(value) + 1);
    }
    return result;
}

// The first page that carries the flag wins. The caller gets a copy, so changing it leaves that
// page as it is; null means no page applies its background to all.
XmlNode DataHelper::getBGApplyToAllXML() const
{
    for (const XmlNode& page : pageElements(model().xmlPages)) {
        const XmlNode style = page.firstElement(u"style");
        if (style && style.attribute(u"applyBGToAll") == u"true")
            return style.deepCopy();
    }
    return {};
}

PageBitmap DataHelper::getPageBitmap(int index, bool encode, bool showMarkup) const
{
    ScreenView* view = getPageInstance(index);
    if (!view)
        return {};
    // Sets markup visibility for this picture only; the call without arguments after the drawing
    // puts it back. The content is measured after the switch, so the size fits what is drawn.
    view->showHideMarkupComponents(true, showMarkup);
    const QRectF content = view->getContentRect();
    // Adds 5 units of margin and keeps at least 550 x 400: content of 600 x 300 gives 605 x 400.
    // The clamp works on 64-bit values, so a huge size is cut before it becomes an int.
    const int width
        = int(std::clamp<qint64>(Numbers::round(std::max(550.0, content.width() + 5)), 1, kLargestBitmapSide));
    const int height
        = int(std::clamp<qint64>(Numbers::round(std::max(400.0, content.height() + 5)), 1, kLargestBitmapSide));

    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` has undefined pixels, so it has to be filled before anything is drawn on it.
    bitmap.fill(Qt::white);
    {
        // The block ends the painter before the bitmap is encoded or handed on.
        QPainter painter(&bitmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Moves the content's top-left corner to the picture's origin. Content that starts at x =
        // -30 is drawn 30 units further right, so nothing is lost on that side.
        painter.translate(-content.x(), -content.y());
        view->render(painter);
    }
    view->showHideMarkupComponents();

    PageBitmap result;
    result.pageName = view->dataProvider().attribute(u"name");
    result.width = width;
    result.height = height;
    if (encode)
        result.baImage = encodeJpeg(bitmap);
    else
        result.bmpd = bitmap;
    return result;
}

// Works only on its argument and its own locals, which lets the PDF export run it on other
// threads. Keep it free of model access. A null picture gives no bytes.
QByteArray DataHelper::encodeJpeg(const QImage& bitmap)
{
    if (bitmap.isNull())
        return {};
    // Provides an image of the right size and format. For a source with alpha its pixels are then
    // overwritten with white and the source is blended on top.
    QImage opaque = bitmap.convertToFormat(QImage::Format_RGB32);
    if (bitmap.hasAlphaChannel()) {
        // JPEG keeps no alpha: dropped, it would show whatever colour the transparent pixels happen to hold.
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, bitmap);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.write(opaque);
    return bytes;
}

// Writes the time into the given tree and returns that same node, not a copy. Without a `tsRef` at
// the expected place nothing changes.
XmlNode DataHelper::getDocInfoXML(const XmlNode& docInfo, qint64 time)
{
    if (!docInfo)
        return {};
    XmlNode stampElement = docInfo.firstElement(u"docinfo").firstElement().firstElement(u"tsRef");
    if (stampElement)
        stampElement.setText(QString::number(time));
    return docInfo;
}

XmlNode DataHelper::defaultPropertiesTable() const
{
    return WFModel::instance().xmlDefaultProperties;
}

QString DataHelper::getDefaultProperty(
    const QString& componentName, const QString& attribute, const XmlNode& node) const
{
    // An attribute on the node wins by being present, even when it is empty; only a missing one
    // falls back to the kind's row.
    if (node && node.hasAttribute(attribute))
        return node.attribute(attribute);
    const XmlNode row = defaultPropertyRow(componentName);
    return row ? row.attribute(attribute) : QString();
}

// Looks a kind up without regard to case, through an index that saves walking the table on each
// call. An unknown kind gives a null row.
XmlNode DataHelper::defaultPropertyRow(const QString& componentName) const
{
    const XmlNode table = defaultPropertiesTable();
    if (!table)
        return {};
    DefaultsIndex& index = defaultsIndex;
    // The index is rebuilt when the table is another node or its number of children has changed;
    // other edits to the table do not trigger it.
    if (index.table != table || index.rows != table.childCount()) {
        index = {.table = table, .rows = table.childCount(), .byKind = {}};
        for (const XmlNode& row : table.elements(u"prop")) {
            const QString kind = row.attribute(u"name").toCaseFolded();
            // Where two rows name the same kind, the first one counts.
            if (!index.byKind.contains(kind))
                index.byKind.insert(kind, row);
        }
    }
    return index.byKind.value(componentName.toCaseFolded());
}

// Fits a size to the control's limits; the top-left corner stays put. Groups, masters and elements
// without exactly one `transform` come back unchanged.
QRectF DataHelper::validateComponentMiniMaxValues(const XmlNode& element, QRectF rect, LeadingSide side) const
{
    if (!element || element.elements(u"transform").size() != 1 || element.attribute(u"isGroup") == u"true"
        || element.attribute(u"isMasterComponent") == u"true")
        return rect;
    const XmlNode transform = element.firstElement(u"transform");
    const QString kind = element.attribute(u"name");
    const double minW = number(getDefaultProperty(kind, QStringLiteral("minwidth"), transform));
    const double minH = number(getDefaultProperty(kind, QStringLiteral("minheight"), transform));
    const double maxW = number(getDefaultProperty(kind, QStringLiteral("maxwidth"), transform));
    const double maxH = number(getDefaultProperty(kind, QStringLiteral("maxheight"), transform));

    // The minimum is applied first and the maximum second, so the maximum wins if they contradict.
    // A maximum of zero or less means no upper limit.
    double width = std::max(rect.width(), minW);
    if (maxW > 0)
        width = std::min(width, maxW);
    double height = std::max(rect.height(), minH);
    if (maxH > 0)
        height = std::min(height, maxH);

    // The proportions come from the minimum size; without one there is nothing to keep.
    if (transform.attribute(u"aspectratio") == u"true" && minW > 0 && minH > 0) {
        // Without a leading side the longer one leads. With a minimum of 100 x 50, a size of 300 x
        // 100 is led by its width, and the height becomes 50 / 100 * 300 = 150.
        const bool widthLeads = side == LeadingSide::Width || (side == LeadingSide::None && width > height);
        const bool heightLeads = side == LeadingSide::Height || (side == LeadingSide::None && height > width);
        if (widthLeads)
            height = minH / minW * width;
        else if (heightLeads)
            width = minW / minH * height;
    }
    rect.setWidth(width);
    rect.setHeight(height);
    return rect;
}

XmlNode DataHelper::getPageComments(const QString& screenId, bool create) const
{
    WFControlModel& state = model();
    if (!state.xmlComments)
        return {};
    for (const XmlNode& page : state.xmlComments.elements(u"page")) {
        // An entry marked "delete" counts as gone, so with `create` a fresh one is added beside
        // it.
        if (page.attribute(u"id") == screenId && page.attribute(kAction) != kDelete)
            return page;
    }
    if (!create)
        return {};
    XmlNode page = XmlNode::element(QStringLiteral("page"));
    page.setAttribute(QStringLiteral("id"), screenId);
    state.xmlComments.appendChild(page);
    state.setUpdateStatus(page, kInsert);
    return page;
}

// Marks the screen's whole entry when `controlId` is empty, otherwise just the threads anchored to
// that control. An empty action removes the mark.
void DataHelper::setCommentsAction(const QString& action, const QString& screenId, const QString& controlId) const
{
    WFControlModel& state = model();
    if (!state.xmlComments)
        return;
    QList<XmlNode> targets;
    for (const XmlNode& page : state.xmlComments.elements(u"page")) {
        if (page.attribute(u"id") != screenId)
            continue;
        if (controlId.isEmpty()) {
            targets.append(page);
            continue;
        }
        for (const XmlNode& thread : page.elements()) {
            if (thread.attribute(u"id") == controlId)
                targets.append(thread);
        }
    }
    for (XmlNode target : targets) {
        if (action.isEmpty())
            target.removeAttribute(kAction);
        else
            state.setUpdateStatus(target, action);
    }
}

// Cuts a control's threads loose by removing their `id`, and remembers them with their earlier
// action so that `relinkCommentControl` can undo it. Nothing happens unless exactly one entry
// exists for the screen.
void DataHelper::delinkCommentControl(const QString& screenId, const QString& controlId) const
{
    WFControlModel& state = model();
    if (screenId.isEmpty() || controlId.isEmpty() || !state.xmlComments)
        return;
    QList<XmlNode> pages;
    for (const XmlNode& page : state.xmlComments.elements(u"page")) {
        if (page.attribute(u"id") == screenId)
            pages.append(page);
    }
    if (pages.size() != 1)
        return;
    QList<DetachedThread> detached;
    for (XmlNode thread : pages.first().elements()) {
        if (thread.attribute(u"id") != controlId)
            continue;
        // A thread on its way out keeps "delete"; re-marking it would bring it back on the server.
        const QString pending = thread.attribute(kAction);
        if (pending != kInsert && pending != kDelete)
            state.setUpdateStatus(thread, kUpdate);
        thread.removeAttribute(u"id");
        detached.append({.thread = thread, .action = pending});
    }
    if (!detached.isEmpty())
        detachedThreadsOf(state.xmlComments).insert(screenId + u'/' + controlId, detached);
}

// The records hold nodes of one comments tree, so they are dropped as soon as another tree is in
// use. The threads of an earlier document are then never relinked into a new one.
QHash<QString, QList<DataHelper::DetachedThread>>& DataHelper::detachedThreadsOf(const XmlNode& comments) const
{
    if (!(detachedThreads.comments == comments))
        detachedThreads = DetachedThreads{.comments = comments, .byControl = {}};
    return detachedThreads.byControl;
}

void DataHelper::relinkCommentControl(const QString& screenId, const QString& controlId) const
{
    WFControlModel& state = model();
    if (!state.xmlComments)
        return;
    // `take` also removes the record, so a second relink for the same control does nothing.
    const QList<DetachedThread> detached = detachedThreadsOf(state.xmlComments).take(screenId + u'/' + controlId);
    for (const DetachedThread& entry : detached) {
        XmlNode thread = entry.thread;
        // A thread deleted or anchored again since then stays as the user left it.
        if (!thread.parent() || thread.attribute(kAction) == kDelete || thread.hasAttribute(u"id")
            || thread.hasAttribute(u"x") || thread.hasAttribute(u"y"))
            continue;
        thread.setAttribute(QStringLiteral("id"), controlId);
        if (entry.action.isEmpty())
            thread.removeAttribute(kAction);
        else
            thread.setAttribute(kAction, entry.action);
    }
}

// Builds the entry from the manifest template and marks it "append". Empty optional values are not
// written, so whatever the template holds for them stays. Without a manifest the call does
// nothing.
void DataHelper::addManifestEntry(
    const QString& type, const QString& path, const QString& mediatype, const QString& common) const
{
    XmlNode manifest = model().xmlDocManifest;
    if (!manifest)
        return;
    XmlNode entry = WFControlModel::makeFromTemplate(WFControlModel::strDefaultManifest);
    entry.setAttribute(QStringLiteral("type"), type);
    entry.setAttribute(QStringLiteral("path"), path);
    entry.setAttribute(kAction, QStringLiteral("append"));
    if (!common.isEmpty())
        entry.setAttribute(QStringLiteral("common"), common);
    if (!mediatype.isEmpty())
        entry.setAttribute(QStringLiteral("mediatype"), mediatype);
    manifest.appendChild(entry);
}

// Strips working attributes from an element and everything below it, in place. Some always go; the
// flags choose the rest, so a caller can keep ids, locks or container links that still have a
// meaning for it.
void DataHelper::deleteControlAttributes(const XmlNode& element, bool removeGroupOffsets, bool removeDescendantIds,
    bool removeLocks, bool removeContainerLinks, bool removeMasterChildIds)
{
    if (!element)
        return;
    XmlNode top = element;
    // These two are removed from the top element only; the same attributes on descendants stay.
    top.removeAttribute(u"createchildren");
    top.removeAttribute(u"linkedmastercreateid");
    forEachElement(element, [&](XmlNode node) {
        node.removeAttribute(u"delIndex");
        node.removeAttribute(u"listChildIndex");
        if (node.name() == u"transform") {
            node.removeAttribute(u"actualX");
            node.removeAttribute(u"actualY");
            if (removeGroupOffsets) {
                node.removeAttribute(u"xgroup");
                node.removeAttribute(u"ygroup");
            }
        }
        // The top element keeps its own `id`, even when those of its descendants go.
        if (removeDescendantIds && node != element)
            node.removeAttribute(u"id");
        if (removeLocks)
            node.removeAttribute(u"isLocked");
        if (removeContainerLinks) {
            node.removeAttribute(u"parentID");
            node.removeAttribute(u"isInnerComponent");
        }
        if (removeMasterChildIds)
            node.removeAttribute(u"masterchildid");
    });
}
