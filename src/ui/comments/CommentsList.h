#pragma once

#include "base/XmlNode.h"
#include "components/BWDisplayUtils.h"

#include <QDateTime>
#include <QScrollArea>
#include <QWidget>

class AppSkinButton;
class KineticScroll;
class QLabel;
class QVBoxLayout;

/// One entry of a thread in the comments panel: author, age, message and, for those allowed, a delete button
/// whose tap sends `deleteReplyComment` with the entry.
class CommentItem final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit CommentItem(QWidget* parent = nullptr);

    XmlNode dataProvider() const { return entry; }
    /// Fills the item; a null entry changes nothing shown.
    void setDataProvider(const XmlNode& entry);
    bool isEditPermission() const { return boolEditPermission; }
    void removeAllItems() override;

    /// The age of an entry made at `time` (milliseconds since 1970 UTC), or its local calendar date ("5 Mar, 2013")
    /// once it counts in days.
    static QString dateText(qint64 time, const QDateTime& now = QDateTime::currentDateTimeUtc());

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void deleteReplyComment(const XmlNode& entry);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutParts(int width);

    XmlNode entry;
    QLabel* lblName = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblMessage = nullptr;
    AppSkinButton* btnDelete = nullptr;
    bool boolEditPermission = false;
};

/// The entries of one thread, stacked and scrolled; entries marked "delete" are left out.
class CommentsList final : public QScrollArea, public RemovableView {
    Q_OBJECT

public:
    explicit CommentsList(QWidget* parent = nullptr);

    XmlNode dataProvider() const { return thread; }
    /// Rebuilds every entry view from the thread.
    void setDataProvider(const XmlNode& thread);
    void addComment(const XmlNode& entry);
    void deleteItemAt(int index);
    int count() const { return int(items.size()); }
    CommentItem* itemAt(int index) const { return index >= 0 && index < items.size() ? items[index] : nullptr; }
    void removeAllItems() override;

Q_SIGNALS:
    void deleteReplyComment(const XmlNode& entry);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    XmlNode thread;
    QWidget* content = nullptr;
    QVBoxLayout* stack = nullptr;
    QList<CommentItem*> items;
    KineticScroll* kinetic = nullptr;
};
