#pragma once

#include "components/AppSkin.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

/// One row of a title drop-down: a word and, optionally, a picture.
struct DoclistDropDownRow {
    QString name;
    AppSkin::Icon icon{};
};

/// A title in the document list's bar ("Sort", "Actions") that opens a list of words below itself, in the
/// window's overlay layer. Choosing a word closes the list and emits `selectionChange` with it.
class DoclistDropDown final : public QWidget {
    Q_OBJECT

public:
    explicit DoclistDropDown(QWidget* parent = nullptr);
    ~DoclistDropDown() override;

    QString title() const { return strTitle; }
    void setTitle(const QString& title);
    /// The rows; an open list takes them at once.
    void setDataProvider(const QList<DoclistDropDownRow>& rows);
    QList<DoclistDropDownRow> dataProvider() const { return rows; }

    bool isOpen() const { return popup != nullptr; }
    /// Closes the list.
    void hide();

Q_SIGNALS:
    /// The user chose the row of this name.
    void selectionChange(const QString& menuName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void toggle();
    void open();
    void buildRows();
    void placePopup();
    void choose(const QString& name);

    QString strTitle;
    QList<DoclistDropDownRow> rows;
    QPointer<QWidget> popup;
    bool titlePressed = false;
    QMetaObject::Connection outsideListener;
    QMetaObject::Connection resizeListener;
};
