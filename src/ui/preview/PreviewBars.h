#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class AppSkinButton;
class PopupRowList;
class QLabel;

/// The bar above the preview: the document's name, previous, the "Pages" list and next, the markup, event
/// marker and comment marker toggles, and the way back to the editor. It only reports what the user did.
class PreviewTopmenu final : public QWidget {
    Q_OBJECT

public:
    explicit PreviewTopmenu(QWidget* parent = nullptr);
    ~PreviewTopmenu() override;

    QString docName() const { return strDocName; }
    /// Shows the name without a document extension; empty stays empty.
    void setDocName(const QString& name);

    int numPagesSelectedIndex() const { return intSelectedIndex; }
    /// The shown screen: the "Pages" label takes its name, an open list its row; previous and next follow.
    void setNumPagesSelectedIndex(int index);
    void setPageNumber(int index) { setNumPagesSelectedIndex(index); }
    int numTotalPages() const { return intTotalPages; }
    /// Rereads the document's screens; an open list gets the new rows.
    void updatePages();

    bool isMarkupVisible() const;
    bool isEventVisible() const;
    bool isCommentVisible() const;
    void addEvents();
    void removeEvents();
    void removeAllItems();

    AppSkinButton* previousButton() const { return btnPrevPage; }
    AppSkinButton* nextButton() const { return btnNextPage; }

Q_SIGNALS:
    void changeDisplayPage(int index);
    void showAllMarkups(bool shown);
    void showAllPreviewEvents(bool shown);
    void showAllPreviewComments(bool shown);
    void exitPreview();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepPage(int delta);
    void toggleList(bool open);
    QStringList pageNames() const;
    QRect listRect() const;

    QLabel* lblDocName = nullptr;
    AppSkinButton* btnPrevPage = nullptr;
    AppSkinButton* btnPageList = nullptr;
    AppSkinButton* btnNextPage = nullptr;
    AppSkinButton* btnMarkup = nullptr;
    AppSkinButton* btnEvents = nullptr;
    AppSkinButton* btnShowAllComments = nullptr;
    AppSkinButton* btnExitPreview = nullptr;
    PopupRowList* popupPageList = nullptr;
    QList<XmlNode> xmlPageDP;
    int intSelectedIndex = 0;
    int intTotalPages = 0;
    QString strDocName;
    QList<QMetaObject::Connection> listeners;
};

/// The bar below the preview: the zoom buttons "1" and "All" on the left and the comments toolbar on the right.
class FooterPreview final : public QWidget {
    Q_OBJECT

public:
    explicit FooterPreview(QWidget* parent = nullptr);
    ~FooterPreview() override;

    void addEvents();
    void removeEvents();
    /// Lets the comments toolbar close its list and hands it back; the footer keeps nothing.
    void removeAllItems();

Q_SIGNALS:
    /// "1" or "All".
    void zoomPreviewEvent(const QString& zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppSkinButton* btnZoomReset = nullptr;
    AppSkinButton* btnZoomShowAll = nullptr;
    QPointer<QWidget> uiCommentsBar;
    QList<QMetaObject::Connection> listeners;
};
