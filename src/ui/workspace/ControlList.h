#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QWidget>

class AppSkinList;
class QStandardItemModel;

/// The component library: the narrow column that lists the control kinds of one category, each row the
/// kind's picture above its name. Picking a row hands a copy of the row's XML to the workspace, which arms
/// the canvas with it.
///
/// "All" shows every row of every category, "Master" the document's master components in document order;
/// other categories show their own rows. Rows other than masters are sorted by name, ignoring case.
class ControlList final : public QWidget {
    Q_OBJECT

public:
    explicit ControlList(QWidget* parent = nullptr);

    /// The category element as built, with the rows it gained.
    XmlNode dataProvider() const { return xmlCategory; }
    void setDataProvider(const XmlNode& category);

    /// The rows as shown, top to bottom.
    const QList<XmlNode>& rows() const { return shownRows; }
    /// The selected row's position, or -1.
    int selectedIndex() const;

    QString strSelectedControl() const { return selectedName; }
    /// Selects and scrolls to the first row of exactly that kind and reports it as picked; no match selects
    /// nothing and reports nothing.
    void setStrSelectedControl(const QString& name);

    /// Clears the selection; with `resetScroll` the list scrolls back to the top.
    void resetIndex(bool resetScroll);

    /// Whether the column counts as shown; the workspace keeps it while sliding.
    bool open = true;

    /// The label a row shows: a master's display name, else the kind.
    static QString rowLabel(const XmlNode& row);

Q_SIGNALS:
    /// The user picked a row; `control` is a copy of it.
    void controlPicked(const XmlNode& control);
    /// A tap left no row selected.
    void selectionCleared();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showRows();
    void rowTapped(int index);

    XmlNode xmlCategory;
    QList<XmlNode> shownRows;
    QString selectedName;
    AppSkinList* uiList = nullptr;
    QStandardItemModel* model = nullptr;
};
