#pragma once

#include "base/XmlNode.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class QLabel;

/// What a row's Open area hands to the list.
struct FileSelection {
    QString docId;
    QString action;
    QString author;
    QString fileName;
    QString type;
};

/// One document of the document list: its name, a details line (author, size, date) and, while it is the
/// list's current row, the Open area at its right end.
class DocumentListItemRender final : public QWidget {
    Q_OBJECT

public:
    explicit DocumentListItemRender(QWidget* parent = nullptr);

    XmlNode data() const { return xmlData; }
    /// Takes one `document` element and shows its name and details.
    void setData(const XmlNode& document);
    /// Makes the row the list's current one, or not; becoming current announces `listOpened`.
    void setCurrent(bool current);

    /// The details line of a document: author (up to the at-sign), size and, when known, the date.
    static QString detailsText(const XmlNode& document);
    /// A modification text as "5 Mar, 2012"; the text itself when it holds no date.
    static QString datePart(const QString& text);

    QSize sizeHint() const override;

Q_SIGNALS:
    /// The user tapped the row.
    void tapped(DocumentListItemRender* row);
    /// The row became the current one.
    void listOpened(const XmlNode& document);
    /// The Open area was tapped.
    void fileSelected(const FileSelection& selection);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutChildren();
    void applyColours();

    XmlNode xmlData;
    QLabel* nameLabel = nullptr;
    QLabel* detailsLabel = nullptr;
    QAbstractButton* openArea = nullptr;
    bool current = false;
    bool pressed = false;
};
