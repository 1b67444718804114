#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"
#include "model/PictureSource.h"
#include "model/ScreenView.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

/// A decoded document picture and, when it came from a file, its encoded bytes.
struct StoredImage {
    QImage bmpd;
    QByteArray byteArrayImage;
    QString path;
};

/// A built-in icon picture in one theme, keyed by icon id + "_" + theme name.
struct StoredIcon {
    EmbeddedPictureRef icon;
    QString path;
};

/// The state of one queued picture load, shared between the loader and the document state.
struct AssetLoadState {
    enum class Kind { DocumentPicture, Icon };
    Kind kind = Kind::DocumentPicture;
    /// Set by the loader when the load succeeded or failed.
    bool ended = false;
};

/// The state of the open document: its XML trees, the screen views in order, the picture and icon stores,
/// the templates of new elements, the document flags, the application state and the indicator switches.
///
/// The trees are live: views and operations edit them in place, and a save writes them as they stand.
class WFControlModel final : public QObject {
    Q_OBJECT

public:
    static WFControlModel& instance() { return Services::current().get<WFControlModel>(); }
    ~WFControlModel() override;

    // Document trees.
    XmlNode xmlContent; ///< the root `wfcontent` of content.xml
    XmlNode xmlPages; ///< its `pages` element
    XmlNode xmlMasterComponents; ///< its `masterComponents` element
    XmlNode xmlDeletedPages; ///< screens of an online document deleted since the last online save
    XmlNode xmlStates; ///< the control-state store; nothing in this system fills it
    XmlNode xmlComments; ///< the root `wfcomments` of comments.xml
    XmlNode xmlDocManifest; ///< the root of META-INF/manifest.xml
    XmlNode xmlThemes; ///< the themes table, set at start-up
    XmlNode xmlActions; ///< the actions table, set at start-up

    /// Takes the trees of an opened document: `pages` and `masterComponents` are found (an empty
    /// `masterComponents` is appended when the content has none), the document counts as open, and as
    /// online when `ManageModel` names a server document.
    void setDocument(const XmlNode& content, const XmlNode& comments, const XmlNode& manifest);

    // Screen views, in screen order; the n-th shows the n-th `page` of `xmlPages` (`DataHelper` keeps them in step).
    std::vector<ScreenViewPtr> acPages;
    std::vector<ScreenViewPtr> acDeletedPages;

    // Stores.
    QHash<QString, StoredImage> arrAllImages;
    QHash<QString, StoredIcon> arrAllIcons;
    QHash<QString, std::shared_ptr<AssetLoadState>> arrLoadAssetsQueue;

    void storeImage(const QString& path, const QImage& bitmap, const QByteArray& bytes = {});
    bool isImageStored(const QString& path) const;
    void storeIcon(const QString& name, EmbeddedPictureRef icon);
    bool isIconStored(const QString& name) const;

    /// Puts a load into the queue; its loader sets `ended` and then calls `setIsAssetsLoaded`.
    void queueAssetLoad(const QString& key, const std::shared_ptr<AssetLoadState>& load);
    /// Any write runs the picture completion check; the value does not matter.
    void setIsAssetsLoaded(bool value = true);

    /// Where built-in pictures and downloads come from; borrowed, installed by the shell.
    PictureSource* pictureSource() const { return pictures; }
    void setPictureSource(PictureSource* source) { pictures = source; }

    // Flags and state.
    bool isDocOpen = false;
    bool isWebEnabled = false;
    bool hasDocChanges = false;
    QString strAppState = QStringLiteral("NormalMode");
    int intCurrPageNum = -1;
    QString strLastPageViewed;
    bool isCommentIndicator = true;
    bool isEventIndicator = true;
    bool isMarkupVisible = true;
    bool isGridVisible = false;
    int INT_MAX_PAGE_WIDTH = 800;
    int INT_MAX_PAGE_HEIGHT = 600;
    /// Folder from which document pictures are read while the server is unreachable.
    QString localPath;

    bool isDocumentRendered() const { return documentRendered; }
    /// Turning it true runs the picture completion check.
    void setIsDocumentRendered(bool rendered);

    /// The current theme; empty reads and writes as "sketchtheme".
    QString currentTheme() const;
    void setCurrentTheme(const QString& theme);

    // Look-ups.
    /// The one element below `pages` whose `id` is the id; null for an empty id, no content, or a shared id.
    XmlNode getControlXML(const QString& id) const;
    XmlNode getControlStatesXML(const QString& controlId, bool copy = false) const;
    XmlNode getControlStateXML(const QString& controlId, const QString& stateId, bool copy = false) const;
    void deleteControlState(const QString& controlId, const QString& stateId, bool all = false);
    /// Writes the pending action on the element, only while the document is online.
    void setUpdateStatus(const XmlNode& element, const QString& action) const;
    /// True for a single element nested in a container.
    static bool isParentContainer(const XmlNode& element);

    /// Resets the document state; the indicator switches, the icon store and the tables stay.
    void clear();

    // Templates of new elements, parsed by their users (`makeFromTemplate`).
    static const QString strTemplateContent;
    static const QString strTemplateManifest;
    static const QString strDefaultPage;
    static const QString strDefaultGroup;
    static const QString strDefaultMasterComponent;
    static const QString strDefaultComment;
    static const QString strDefaultDataNode;
    static const QString strDefaultDataLabel;
    static const QString strDefaultDataRow;
    static const QString strDefaultPropertyOption;
    static const QString strDefaultNotes;
    static const QString strDefaultManifest;
    static const QString strGroupControlsNode;
    static const QString strMasterControlsNode;

    /// A new element from a template text.
    static XmlNode makeFromTemplate(const QString& text);

Q_SIGNALS:
    /// The document is rendered and no document picture load is pending.
    void assetLoadComplete();

private:
    friend class ::Services;
    WFControlModel();

    void checkAssetsLoaded();
    void releaseViews(std::vector<ScreenViewPtr>& views);

    bool documentRendered = false;
    QString theme;
    PictureSource* pictures = nullptr;
};
