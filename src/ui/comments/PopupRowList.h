#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class AppSkinButton;
class AppSkinList;
class PressWatch;

/// The pop-up list of a toolbar toggle: rows of text in the window's overlay layer, non-modal, with at most six
/// rows shown and the rest scrolling. A tap on a row emits `rowChosen`; a press outside closes the list, unless
/// it lands on the toggle, whose own tap then closes it once. Closing forces the toggle off.
class PopupRowList final : public QObject {
    Q_OBJECT

public:
    explicit PopupRowList(AppSkinButton* toggle, QObject* parent = nullptr);
    ~PopupRowList() override;

    bool isOpen() const { return !popup.isNull(); }
    /// Opens the list with the rows at `rect` (window pixels; its height is worked out from the rows, and the
    /// list grows upward from `rect`'s top when `upward`), `selected` marked (-1 for none).
    void open(const QStringList& rows, int selected, const QRect& rect, bool upward);
    void setRows(const QStringList& rows);
    void setSelected(int index);
    int selected() const;
    /// Lays the list at a new place (window pixels).
    void place(const QRect& rect, bool upward);
    void close();
    /// The height of `count` rows as the list shows them.
    static int listHeight(int count);

Q_SIGNALS:
    void rowChosen(int index);

private:
    QPointer<AppSkinButton> toggle;
    QPointer<QWidget> popup;
    QPointer<AppSkinList> list;
    QMetaObject::Connection outside;
    PressWatch* togglePresses = nullptr;
};
