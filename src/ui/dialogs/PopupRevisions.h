#pragma once

#include "base/XmlNode.h"
#include "components/CustomPanel.h"
#include "storage/RequestResult.h"
#include "view/Page.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

class AppSkinList;
class CustomPanelButton;

class SceneHost;
class UIScene;

/// "Revision History": the stored versions of one screen of an online document, the chosen one shown
/// read-only, and "Revert", which puts it in place of the screen through one undoable operation.
///
/// Writing `pageID` asks the installed `RevisionSource` for the versions. Only `page` elements of the reply
/// are versions; a reply without any that holds the code "IGN009" means the server keeps none for the
/// screen, and the dialog closes with the notification "norevisions". A failed request is reported through
/// `requestFailed`, for the usual notification.
class PopupRevisions final : public CustomPanel {
    Q_OBJECT

public:
    static const QStringList arrMonths;

    explicit PopupRevisions(QWidget* parent = nullptr);
    ~PopupRevisions() override;

    QString pageID() const { return strPageId; }
    void setPageID(const QString& id);

    /// Reads a reply: the versions it holds, or none.
    void revisionsLoaded(const RequestResult& result, const QString& text);
    const QList<XmlNode>& dataProvider() const { return versions; }

    /// The text of the row of the version at that position, counted from 1.
    static QString rowText(const XmlNode& version, int position);

    AppSkinList* list() const { return listRevisions; }
    CustomPanelButton* revertButton() const { return btnRevert; }
    /// "Preview", seen while no version is shown.
    QLabel* previewCaption() const { return lblPreview; }
    /// The view of the version shown, or null.
    Page* shownPage() const { return uiPage; }
    int shownIndex() const { return intShownIndex; }
    void showVersion(int index);

    void closePopup() override;

Q_SIGNALS:
    void requestFailed(const RequestResult& result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearVersion();
    void revert();

    QString strPageId;
    QList<XmlNode> versions;
    AppSkinList* listRevisions = nullptr;
    CustomPanelButton* btnRevert = nullptr;
    CustomPanelButton* btnCancel = nullptr;
    QWidget* containerPage = nullptr;
    // Closing disposes the children before the dialog goes, and the dialog's end looks at the caption.
    QPointer<QLabel> lblPreview;
    UIScene* scene = nullptr;
    SceneHost* sceneHost = nullptr;
    QPointer<Page> uiPage;
    int intShownIndex = -1;
    int requestGeneration = 0;
    /// `closePopup` has removed the children, so nothing may touch them any more.
    bool isClosed = false;
};
