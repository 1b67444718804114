/*
 * Holds the state of the open document: its XML parts, the picture and icon stores, the queue of
 * asset loads and the screen views. setDocument fills in the XML parts and decides whether the
 * document counts as online, and setUpdateStatus writes action marks only if it does. clear()
 * resets the document's parts and releases its views. The lookups search the XML trees and return
 * null when nothing fits.
 */
#include "model/WFControlModel.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString kSketchTheme = QStringLiteral("sketchtheme");

// Gathers matches at any depth and does not stop at the first, which lets getControlXML notice a
// duplicate id.
void collectById(const XmlNode& parent, const QString& id, QList<XmlNode>& found)
{
    for (const XmlNode& child : parent.elements()) {
        if (child.attribute(u"id") == id)
            found.append(child);
        collectById(child, id, found);
    }
}

// Without copy the caller gets the live element, and edits to it change the document. A null node
// is passed through.
XmlNode copyIf(const XmlNode& node, bool copy)
{
    return copy && node ? node.deepCopy() : node;
}

} // namespace

const QString WFControlModel::strTemplateContent = QStringLiteral(
    "<wfcontent><pages><page id=\"WirefolioDefaultID\" name=\"Mockup 1\">"
    "<style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/><controls/>"
    "<pagenotes status=\"\" purpose=\"\" description=\"\"/></page></pages><masterComponents/></wfcontent>");
const QString WFControlModel::strTemplateManifest = QStringLiteral(
    "<manifest><file type=\"text/xml\" path=\"content.xml\"/><file type=\"text/xml\" path=\"comments.xml\"/>"
    "<file type=\"text/xml\" path=\"meta.xml\"/></manifest>");
// Unlike the page inside strTemplateContent, this one has no id or name; whoever adds it has to
// supply them.
const QString WFControlModel::strDefaultPage = QStringLiteral(
    "<page><style bgFillStyle=\"Solid\" backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\"/><controls/>"
    "<pagenotes status=\"\" purpose=\"\" description=\"\"/></page>");
const QString WFControlModel::strDefaultGroup
    = QStringLiteral("<control name=\"Group\" isGroup=\"true\"><data><label/></data>"
                     "<style borderColor=\"0x000000\" borderThickness=\"0\" borderAlpha=\"0\" bgFillStyle=\"Solid\" "
                     "backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"0.1\"/>"
                     "<transform x=\"0\" y=\"0\" width=\"150\" height=\"150\"/><groupcontrols/></control>");
const QString WFControlModel::strDefaultMasterComponent
    = QStringLiteral("<control name=\"Master Component\" isMasterComponent=\"true\"><data><label/></data>"
                     "<style borderColor=\"0x000000\" borderThickness=\"0\" borderAlpha=\"0\" bgFillStyle=\"Solid\" "
                     "backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"0.1\"/>"
                     "<transform x=\"0\" y=\"0\" width=\"150\" height=\"150\"/><masterControls/>"
                     "<notes name=\"Master Component\" tooltip=\"\" desc=\"\"/></control>");
const QString WFControlModel::strDefaultComment = QStringLiteral(
    "<comments title=\"\" popupX=\"0\" popupY=\"0\"><comment text=\"\" userName=\"\" time=\"\"/></comments>");
const QString WFControlModel::strDefaultDataNode = QStringLiteral("<data><label/></data>");
const QString WFControlModel::strDefaultDataLabel = QStringLiteral("<label/>");
const QString WFControlModel::strDefaultDataRow = QStringLiteral("<row/>");
const QString WFControlModel::strDefaultPropertyOption = QStringLiteral("<option label=\"None\" data=\"-1\"/>");
const QString WFControlModel::strDefaultNotes = QStringLiteral("<notes name=\"\" tooltip=\"\" desc=\"\"/>");
const QString WFControlModel::strDefaultManifest = QStringLiteral("<file type=\"\" path=\"\"/>");
const QString WFControlModel::strGroupControlsNode = QStringLiteral("groupcontrols");
const QString WFControlModel::strMasterControlsNode = QStringLiteral("masterControls");

// Both elements exist from the start, so code can append to them without creating them first.
WFControlModel::WFControlModel()
    : xmlDeletedPages(XmlNode::element(QStringLiteral("deletedpages")))
    , xmlStates(XmlNode::element(QStringLiteral("states")))
{
}

// Releases the views explicitly, because destroying the vectors alone would dispose of them
// without calling removeAllItems.
WFControlModel::~WFControlModel()
{
    releaseViews(acPages);
    releaseViews(acDeletedPages);
}

XmlNode WFControlModel::makeFromTemplate(const QString& text)
{
    // Each control built asks for a new notes element: a copy of the template parsed once is far quicker than
    // parsing it again. Pictures are encoded on other threads, so the parsed templates are shared under a lock.
    static QMutex lock;
    static QHash<QString, XmlNode> parsed;
    const QMutexLocker locked(&lock);
    auto found = parsed.find(text);
    // The result is cached even when parsing gives a null root, so such a text returns null again
    // without another attempt.
    if (found == parsed.end())
        found = parsed.insert(text, parseXml(text, {.keepWhitespace = false}).root);
    // The copy is made while the lock is still held. Handing out the cached element itself would
    // let one caller's edits leak into later copies.
    return *found ? found->deepCopy() : XmlNode();
}

// Deleted screens, views and picture stores are not touched here; clear() is what resets those.
void WFControlModel::setDocument(const XmlNode& content, const XmlNode& comments, const XmlNode& manifest)
{
    xmlContent = content;
    xmlPages = content.firstElement(u"pages");
    // Adds the element when the content lacks it, so masters have a place to go.
    xmlMasterComponents = xmlContent.firstOrAppendElement(QStringLiteral("masterComponents"));
    xmlComments = comments;
    xmlDocManifest = manifest;
    isDocOpen = true;
    // A document with an id counts as online, and this flag is what switches the action marks on.
    isWebEnabled = !ManageModel::instance().strDocId.isEmpty();
}

// Replaces the whole record for the path, so storing a bitmap with empty bytes drops bytes kept
// earlier.
void WFControlModel::storeImage(const QString& path, const QImage& bitmap, const QByteArray& bytes)
{
    arrAllImages.insert(path, StoredImage{.bmpd = bitmap, .byteArrayImage = bytes, .path = path});
}

bool WFControlModel::isImageStored(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const auto found = arrAllImages.constFind(path);
    // A record that holds only encoded bytes does not count as stored, because the decoded bitmap
    // must be there.
    return found != arrAllImages.cend() && !found->bmpd.isNull();
}

void WFControlModel::storeIcon(const QString& name, EmbeddedPictureRef icon)
{
    arrAllIcons.insert(name, StoredIcon{.icon = std::move(icon), .path = name});
}

bool WFControlModel::isIconStored(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const auto found = arrAllIcons.constFind(name);
    return found != arrAllIcons.cend() && found->icon;
}

// A second load under the same key takes the place of the first, which then no longer holds back
// the completion signal.
void WFControlModel::queueAssetLoad(const QString& key, const std::shared_ptr<AssetLoadState>& load)
{
    arrLoadAssetsQueue.insert(key, load);
}

// The argument is ignored; the call only triggers a fresh check of the queue.
void WFControlModel::setIsAssetsLoaded(bool)
{
    checkAssetsLoaded();
}

void WFControlModel::setIsDocumentRendered(bool rendered)
{
    documentRendered = rendered;
    if (rendered)
        checkAssetsLoaded();
}

// Signals completion once the document is rendered and no document picture is still loading. Null
// entries and loads of other kinds do not block it, and an empty queue passes at once. Nothing
// records that the signal went out, so each later check that passes sends it again.
void WFControlModel::checkAssetsLoaded()
{
    if (!documentRendered)
        return;
    for (const auto& load : std::as_const(arrLoadAssetsQueue)) {
        if (load && load->kind == AssetLoadState::Kind::DocumentPicture && !load->ended)
            return;
    }
    Q_EMIT assetLoadComplete();
}

QString WFControlModel::currentTheme() const
{
    // Covers the time before a theme has been set.
    return theme.isEmpty() ? kSketchTheme : theme;
}

void WFControlModel::setCurrentTheme(const QString& value)
{
    theme = value.isEmpty() ? kSketchTheme : value;
}

XmlNode WFControlModel::getControlXML(const QString& id) const
{
    if (id.isEmpty() || !xmlPages)
        return {};
    QList<XmlNode> found;
    collectById(xmlPages, id, found);
    // An id found twice gives null, so a caller does not edit an arbitrary one of the matches.
    return found.size() == 1 ? found.first() : XmlNode();
}

XmlNode WFControlModel::getControlStatesXML(const QString& controlId, bool copy) const
{
    if (controlId.isEmpty() || !xmlStates)
        return {};
    for (const XmlNode& state : xmlStates.elements(u"state")) {
        if (state.attribute(u"id") == controlId)
            return copyIf(state, copy);
    }
    return {};
}

XmlNode WFControlModel::getControlStateXML(const QString& controlId, const QString& stateId, bool copy) const
{
    const XmlNode states = getControlStatesXML(controlId);
    if (!states || stateId.isEmpty())
        return {};
    for (const XmlNode& state : states.elements()) {
        if (state.attribute(u"stateID") == stateId)
            return copyIf(state, copy);
    }
    return {};
}

void WFControlModel::deleteControlState(const QString& controlId, const QString& stateId, bool all)
{
    // With all set, the target is the control's whole state element and stateId is ignored.
    const XmlNode target = all ? getControlStatesXML(controlId) : getControlStateXML(controlId, stateId);
    if (!target)
        return;
    // In an online document the state stays in the tree with a delete mark, so the deletion
    // remains visible as a pending change. A state still marked insert is simply detached, as is
    // any state of an offline document.
    if (isWebEnabled && target.attribute(u"action") != u"insert")
        setUpdateStatus(target, QStringLiteral("delete"));
    else
        target.detach();
}

// Overwrites a mark that is already there; callers that want to keep the earlier one, such as
// ScreenView::setActionUpdate, check for it first.
void WFControlModel::setUpdateStatus(const XmlNode& element, const QString& action) const
{
    if (!isWebEnabled || !element)
        return;
    XmlNode target = element;
    target.setAttribute(QStringLiteral("action"), action);
}

// Tests for an inner component that also names a parent; either condition alone is not enough.
bool WFControlModel::isParentContainer(const XmlNode& element)
{
    return element && element.attribute(u"isInnerComponent") == u"true" && !element.attribute(u"parentID").isEmpty();
}

void WFControlModel::releaseViews(std::vector<ScreenViewPtr>& views)
{
    while (!views.empty()) {
        // The view leaves the vector before removeAllItems runs, so code triggered by that call
        // does not find a half-released view in the list. It is disposed of when the local pointer
        // goes out of scope.
        ScreenViewPtr view = std::move(views.back());
        views.pop_back();
        if (view)
            view->removeAllItems();
    }
}

void WFControlModel::clear()
{
    theme = kSketchTheme;
    intCurrPageNum = -1;
    strLastPageViewed.clear();

    hasDocChanges = false;
    documentRendered = false;
    isDocOpen = false;
    // From here on setUpdateStatus does nothing, so releasing the views below cannot leave new
    // marks.
    isWebEnabled = false;

    xmlDocManifest = {};
    xmlContent = {};
    xmlPages = {};
    // A fresh element rather than null, as in the constructor, so that deleted screens can be
    // added straight away.
    xmlDeletedPages = XmlNode::element(QStringLiteral("deletedpages"));

    releaseViews(acPages);
    releaseViews(acDeletedPages);

    arrAllImages.clear();
    arrLoadAssetsQueue.clear();
}
