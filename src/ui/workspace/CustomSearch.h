#pragma once

#include "base/XmlNode.h"

#include "ui/workspace/WorkspaceFrame.h"
#include <QList>

class AppSkinList;
class QLabel;
class QLineEdit;
class QStandardItemModel;

/// The component search: a small pop-up box in which the user types part of a kind's name and picks the
/// kind from the matching rows of the component library.
///
/// Every change of the text filters again, so that erasing it always brings every kind back.
class CustomSearch final : public WorkspacePopup {
    Q_OBJECT

public:
    explicit CustomSearch(QWidget* parent = nullptr);

    /// The rows shown, top to bottom.
    QList<XmlNode> shownRows() const { return currentRows; }
    bool isNoResultsShown() const;
    QLineEdit* field() const { return txtSearch; }

    /// The rows of `source` that match `text`, ordered as the box shows them.
    static QList<XmlNode> matching(const QList<XmlNode>& source, const QString& text);

    /// Sets its own height for its width.
    void layoutBox();

Q_SIGNALS:
    /// A tap on the list: the tapped row's name and a copy of it, or an empty name when no row was hit.
    void listItemClick(const QString& label, const XmlNode& source);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void filter(const QString& text);
    void showRows();

    QList<XmlNode> source;
    QList<XmlNode> currentRows;
    QString strSearch;
    QLineEdit* txtSearch = nullptr;
    AppSkinList* uiList = nullptr;
    QStandardItemModel* model = nullptr;
    QLabel* lblNoResults = nullptr;
};
