#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class AppSkinButton;
class QHBoxLayout;

/// The breadcrumb of open editing scopes along the top edge of the canvas: a home button, a back button and
/// one link per open group or master instance, outermost first, each after a ">>" marker. The last link is the
/// scope being edited and takes no taps. The panel only shows; the canvas decides what a tap does.
class ScopeEditorPanel final : public QWidget {
    Q_OBJECT
public:
    /// Lies over the top of the parent, as wide as it, and follows its size.
    explicit ScopeEditorPanel(int scaleFactor, QWidget* parent);

    /// Appends an entry unless one with that id is listed.
    void addScope(const QString& id, const QString& name);
    /// Removes the entry with the id and every entry after it; nothing when the id is not listed.
    void removeScopeAfter(const QString& id);

    /// The id of the last entry; empty without entries.
    QString nestedScopeID() const { return entries.isEmpty() ? QString() : entries.last().id; }
    QStringList allScopeID() const;
    /// The names shown, in order.
    QStringList names() const;

Q_SIGNALS:
    void homeClicked();
    void backClicked();
    /// A link of an outer scope was tapped.
    void linkClicked(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString id;
        QString dispName;
    };
    void rebuild();

    int scale;
    QList<Entry> entries;
    AppSkinButton* btnHome;
    AppSkinButton* btnBack;
    QWidget* row;
    QHBoxLayout* links;
};
