#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"
#include "model/DocumentChangeSet.h"
#include "model/ScreenView.h"
#include "model/vocab/WFConstants.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

/// A picture of one screen, as the PDF export takes it.
struct PageBitmap {
    QString pageName;
    int width = 0;
    int height = 0;
    QImage bmpd; ///< null once encoded
    QByteArray baImage; ///< JPEG, when asked to encode
};

/// The one object through which the open document's XML is changed in ways that need more than one attribute:
/// screens in step with their views, groups and master components, positions inside them, component defaults
/// and size limits, comment nodes, manifest entries, and the pending actions from which the online change set
/// is built. It holds no state of its own; everything lives in `WFControlModel`.
class DataHelper final {
public:
    static DataHelper& instance() { return Services::current().get<DataHelper>(); }

    // Screens.
    int intTotalPages() const;
    ScreenView* getPageInstance(int index) const;
    /// The `page` at that position of the selected list; null when out of range or the list is missing.
    XmlNode getPageByOrder(int index, const QString& selector = WFConstants::STR_PAGE_NORMAL) const;
    QList<XmlNode> getPageByID(const QString& id) const;
    int getPageNumber(const XmlNode& page) const;
    QList<XmlNode> getDocumentPages(const QString& selector = WFConstants::STR_PAGE_NORMAL) const;
    std::vector<ScreenViewPtr>* getPageArray(const QString& selector = WFConstants::STR_PAGE_NORMAL) const;

    /// Puts a screen and its view into the document: appended (index below 0) or at the index. Until the
    /// document is rendered only the view list grows, since the XML already holds the stored screens.
    void addPage(ScreenViewPtr view, int index = -1);
    /// Takes a screen out of the document and hands its view back; online, a screen that the server has
    /// waits in the deleted-screens list.
    ScreenViewPtr deletePage(int index);
    enum class Placement { After, Before };
    /// Moves the `page` at source next to the one at destination; the caller moves the view.
    void reOrderPage(int source, int destination, Placement where);

    /// The next free number for a default name: 1 + the largest last digit run among texts with that prefix.
    static int validateDefaultNameIndex(
        const QList<XmlNode>& elements, const QString& prefix, const QString& attribute = {});
    /// A copy of the background that new screens take, or null.
    XmlNode getBGApplyToAllXML() const;
    PageBitmap getPageBitmap(int index, bool encode = false, bool showMarkup = true) const;
    /// The JPEG of quality 100 that screen pictures and document pictures are kept as; empty for no image. What is
    /// transparent is laid over white. Touches nothing but the image, so it may run on any thread.
    static QByteArray encodeJpeg(const QImage& bitmap);
    /// Stamps the document-details record of an online document with the time; null without a record.
    static XmlNode getDocInfoXML(const XmlNode& docInfo, qint64 time);

    // Component defaults and limits.
    /// The node's own attribute when it has one of that name, else the attribute of the defaults row of the
    /// kind (name compared ignoring case); "" when neither has it.
    QString getDefaultProperty(const QString& componentName, const QString& attribute, const XmlNode& node = {}) const;
    enum class LeadingSide { None, Width, Height };
    QRectF validateComponentMiniMaxValues(
        const XmlNode& element, QRectF rect, LeadingSide side = LeadingSide::None) const;

    /// The embedded component defaults table.
    XmlNode defaultPropertiesTable() const;

    // Groups and masters.
    XmlNode createGroupXML(const QList<XmlNode>& controls) const;
    XmlNode createMasterComponentXML(const QList<XmlNode>& controls, const QString& name = {}) const;
    static bool isValidMaster(const XmlNode& element);
    static bool isParentMasterControl(const XmlNode& element, bool includeSelf = true);
    /// "groupcontrols" or "masterControls" when the element is a group or master holding that child; else "".
    static QString getGroupMasterControlsNode(const XmlNode& element);
    /// The member list of a group or master, or null.
    static XmlNode memberList(const XmlNode& element);
    XmlNode createControlFromMaster(const XmlNode& element) const;
    XmlNode getMasterComponentXML(const QString& masterId, bool copy = true) const;
    void addMasterControl(const XmlNode& element);
    void deleteMasterControl(const QString& masterId);
    void updateMasterChildrenID(const XmlNode& master) const;
    static void resetMasterChildrenID(const XmlNode& rebuilt, const XmlNode& instance);
    void updateMasterComponentSource(const XmlNode& instance);
    /// Rebuilds a master instance from its source, keeping the instance's position, lock, action, ids and
    /// nesting, and puts the rebuilt element in the instance's place. Null when the source is missing.
    XmlNode rebuildMasterInstance(const XmlNode& instance) const;
    /// Makes `masterchildid` present exactly on the elements of the subtree that stand inside a master.
    void normalizeMasterChildIds(const XmlNode& element) const;

    /// A control element made ready for its view, and the class of that view.
    struct PreparedControl {
        XmlNode element; ///< the element to show: for a master instance, the rebuilt one now in its place
        QString viewClass; ///< the `source` of the kind's defaults row; empty when no view can be built
    };
    /// Brings a control element in line before its view is built: an id when it has none, master child keys,
    /// a master instance rebuilt from its source, the kind's minimum for a missing or zero size, and notes.
    /// An element of an unknown kind, or an instance whose source is missing, stays as it was read.
    PreparedControl prepareControlElement(const XmlNode& element) const;

    // Positions inside groups and masters.
    static void updateNestedChildrenPosition(const XmlNode& parent, bool toOffsets = true);
    static void updateNestedChildrenPositionBasedOnGroup(const XmlNode& parent);

    // Comments.
    XmlNode getPageComments(const QString& screenId, bool create = true) const;
    void setCommentsAction(const QString& action, const QString& screenId, const QString& controlId = {}) const;
    void delinkCommentControl(const QString& screenId, const QString& controlId) const;
    /// Gives the threads that the deletion of a control took off it back to the control, with the pending
    /// marks they had then, unless a thread has since been deleted or anchored elsewhere.
    void relinkCommentControl(const QString& screenId, const QString& controlId) const;

    // Manifest.
    void addManifestEntry(
        const QString& type, const QString& path, const QString& mediatype, const QString& common = {}) const;
    /// Entries of replaced or removed pictures stay in the manifest.
    void deleteImageManifestEntry(const QString&, const QString&) const { }

    /// Strips working and transient attributes from a control element and its subtree.
    static void deleteControlAttributes(const XmlNode& element, bool removeGroupOffsets = true,
        bool removeDescendantIds = true, bool removeLocks = true, bool removeContainerLinks = true,
        bool removeMasterChildIds = false);

    // Change set.
    /// Builds the online change set from the pending actions and clears them.
    UpdateXmlResult getUpdateXML(const QString& userName, const QString& time, bool commentsOnly = false) const;
    /// Collects new pictures and common-resource copies, clears the manifest markers and adds their actions
    /// to the manifest resource of the set, when one is given.
    ManifestResult processManifestData(DocumentChangeSet* changeSet = nullptr) const;

    /// A new id for a screen, control or master.
    static QString newId();

private:
    friend class ::Services;
    DataHelper() = default;

    void assignMasterChildIds(const QList<XmlNode>& elements) const;
    XmlNode defaultPropertyRow(const QString& componentName) const;
    XmlNode findMasterSource(const QString& masterId) const;
    XmlNode masterList();

    // The defaults rows by case-folded kind, the first of each name; made again when the table gains or loses
    // rows. Every control built asks for its kind's row several times.
    struct DefaultsIndex {
        XmlNode table;
        int rows = -1;
        QHash<QString, XmlNode> byKind;
    };
    mutable DefaultsIndex defaultsIndex;

    // Threads that the deletion of a control took off it, with the pending mark each had, by screen id and
    // control id, so that the control's return (an undo, or a collaborator's undo replayed here) gives them
    // back. They belong to one comments tree: another document's tree starts without any.
    struct DetachedThread {
        XmlNode thread;
        QString action;
    };
    struct DetachedThreads {
        XmlNode comments;
        QHash<QString, QList<DetachedThread>> byControl;
    };
    mutable DetachedThreads detachedThreads;
    QHash<QString, QList<DetachedThread>>& detachedThreadsOf(const XmlNode& comments) const;
};
