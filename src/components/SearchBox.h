#pragma once

#include <QWidget>

class CustomIcon;
class QLineEdit;

/// A framed one-line field with a search icon that asks its owner to search (`searchContacts`).
///
/// While nothing is entered the field holds `defaultText` as its content; it is emptied when the field takes
/// the focus and comes back when the field is left empty. A search is asked for on Enter, on a tap on the icon,
/// and when the field is left with a text other than the last search's. The owner reads `searchText`, and
/// treats one equal to `defaultText` as an empty search.
class SearchBox : public QWidget {
    Q_OBJECT

public:
    explicit SearchBox(QWidget* parent = nullptr);

    QString defaultText() const { return strDefaultText; }
    void setDefaultText(const QString& text);
    /// The text of the last search asked for.
    QString searchText() const { return strSearchText; }

    QLineEdit* field() const { return input; }

Q_SIGNALS:
    void searchContacts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void search();
    void showDefaultText();

    QLineEdit* input = nullptr;
    CustomIcon* icon = nullptr;
    QString strDefaultText = QStringLiteral("Search Contact");
    QString strSearchText;
};
