#pragma once

#include <QWidget>

class AppSkinButton;

/// The document list's footer: new document, my mockups, import, online mockups and exit, centred on the
/// application bar. The list buttons follow the list kind shown and online access.
class FooterDocList final : public QWidget {
    Q_OBJECT

public:
    explicit FooterDocList(QWidget* parent = nullptr);

    /// The online-list button is enabled exactly when online access exists.
    void updateOnlineStatus();
    /// Enables each list button unless its list is shown; the online one also needs online access.
    void updateCurrentType();

Q_SIGNALS:
    void openRecentDocs();
    void openOnlineDocs();
    /// Before a footer command runs, so the screen can close its drop-downs.
    void commandStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppSkinButton* addButton(const QString& name, const QString& icon, const QString& label, int width);

    AppSkinButton* btnNew = nullptr;
    AppSkinButton* btnRecent = nullptr;
    AppSkinButton* btnOnline = nullptr;
    AppSkinButton* btnImport = nullptr;
    AppSkinButton* btnExit = nullptr;
};
