#pragma once

#include "base/XmlNode.h"
#include "ui/browser/DocListSort.h"
#include "ui/FullScreenView.h"

#include <QList>
#include <QWidget>

#include <memory>

class AIRWebController;
class AppSkinButton;
class AppSkinContainer;
class CustomDropDown;
class DoclistDropDown;
class DocumentListController;
class DocumentListItemRender;
class FooterDocList;
class QLabel;
struct FileSelection;

/// The document list, where the application starts: the documents of the documents folder (or, signed in,
/// the online ones), sorted, selected, opened, renamed and deleted, with the footer's commands below.
///
/// Building it closes the open document (`DocListCommands::closeOpenDocument`), so whoever shows it has
/// asked about unsaved changes first.
class DocListView final : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    static inline const QString SORT_BY_NAME = QStringLiteral("By name");
    static inline const QString SORT_BY_DATE = QStringLiteral("By date");
    static inline const QString ACTION_SHARE = QStringLiteral("Share");
    static inline const QString ACTION_RENAME = QStringLiteral("Rename");
    static inline const QString ACTION_DELETE = QStringLiteral("Delete");

    explicit DocListView(QWidget* parent = nullptr);
    ~DocListView() override;

    void updateOnlineStatus() override;
    void enforcePermissions() override;
    void stageResized() override;
    /// Closes the drop-downs; after the account changed meanwhile, greets the new one and lists again.
    void screenShown() override;
    void removeAllItems() override;

    /// Closes the Sort and Actions lists.
    void hideDropdowns();

    /// Loads the packages of the documents folder, newest first.
    void openRecentDocsList();
    /// Loads the online list through the online seam; without one it shows no rows.
    void openOnlineDocsList();
    /// Sorts by "By name" or "By date".
    void sortDocs(const QString& menuName);
    /// Runs "Share", "Rename" or "Delete" on the selected row.
    void runAction(const QString& menuName);

    /// The rows in the order shown.
    const QList<XmlNode>& rows() const { return arrRows; }
    /// The row views in the order shown.
    QList<DocumentListItemRender*> rowViews() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildListBox();
    void buildTopBar();
    void layoutChildren();
    QRect listBox() const;

    void updateCurrentType();
    void updateActionsDataProvider();
    void showOnlineFilter();
    void refreshDocsList();
    void followAccount();
    void clearSelection();
    void showRows(const QList<XmlNode>& rows);
    void localListLoaded(const XmlNode& list);
    void onlineListLoaded(const XmlNode& documents);
    /// Lists online again in the order shown, after a rename or delete.
    void listAgainInShownOrder();
    void rowTapped(DocumentListItemRender* row);
    void rowOpened(const XmlNode& document);
    void fileSelected(const FileSelection& selection);
    void deleteDoc(const XmlNode& row);
    void renameDoc(const XmlNode& row);
    void renameEntered(const std::optional<QString>& text);
    void webEnableHandler();
    bool isOnlineList() const;
    AIRWebController& storage() const;

    QLabel* welcome = nullptr;
    QLabel* count = nullptr;
    QLabel* header = nullptr;
    QLabel* emptyHint = nullptr;
    AppSkinButton* btnHelp = nullptr;
    AppSkinButton* btnWeb = nullptr;
    DoclistDropDown* sortDropDown = nullptr;
    DoclistDropDown* actionsDropDown = nullptr;
    CustomDropDown* onlineFilter = nullptr;
    AppSkinContainer* list = nullptr;
    FooterDocList* footer = nullptr;

    QList<XmlNode> arrRows;
    XmlNode selected;
    QString greetedUser;
    QString strCurrentOnlineFilter = QStringLiteral("all");
    QString strOnlineSortType = QStringLiteral("createdate");
    bool boolDescending = false;
    /// The online list request, whose flags remember each sort key's last direction.
    std::unique_ptr<DocumentListController> documentListController;
    QMetaObject::Connection listListener;
    QMetaObject::Connection renameListener;
    QMetaObject::Connection subscriptionListener;
};
