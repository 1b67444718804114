#pragma once

#include "toolkit/UIComponent.h"

/// A component that lays out its children: by their constraints (the default), in a column or in a row.
///
/// In a column the children follow each other downwards with `gap` between them, inside the paddings; each
/// takes its preferred height, and its width from `horizontalAlign` ("justify" gives every child the full
/// inner width; "left", "center", "right" keep the preferred width). A row works the same way across, with
/// `verticalAlign` ("justify", "top", "middle", "bottom"). Along the layout the children start at the near end,
/// or, shorter than the room, centred or at the far end by the other alignment: `verticalAlign` "middle" or
/// "bottom" in a column, `horizontalAlign` "center" or "right" in a row. Children that are hidden or outside the
/// layout take no room.
class UIGroup : public UIComponent {
    Q_OBJECT
public:
    enum class Layout { Constraints, Column, Row };

    explicit UIGroup(QGraphicsItem* parent = nullptr);

    Layout layout() const { return layoutKind; }
    void setLayout(Layout kind);
    double gap() const { return gapSize; }
    void setGap(double value);
    void setPadding(double left, double top, double right, double bottom);
    double paddingLeft() const { return padLeft; }
    double paddingTop() const { return padTop; }
    double paddingRight() const { return padRight; }
    double paddingBottom() const { return padBottom; }
    QString horizontalAlign() const { return hAlign; }
    void setHorizontalAlign(const QString& align);
    QString verticalAlign() const { return vAlign; }
    void setVerticalAlign(const QString& align);
    /// A fixed height for every child of a column (a fixed width in a row); NaN uses each child's own.
    double rowSize() const { return fixedRow; }
    void setRowSize(double value);

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void changed();

    Layout layoutKind = Layout::Constraints;
    double gapSize = 0;
    double padLeft = 0;
    double padTop = 0;
    double padRight = 0;
    double padBottom = 0;
    QString hAlign = QStringLiteral("left");
    QString vAlign = QStringLiteral("top");
    double fixedRow = qQNaN();
};
