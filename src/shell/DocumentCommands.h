#pragma once

#include <QObject>

/// The commands that end, open and keep documents. Today they lead to the document list; saving, opening
/// and closing come with document storage.
class DocumentCommands : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Every command and operation calls it first: the new-document mark goes and the notification on
    /// screen slides away.
    void operationComplete(bool release = true);
    /// Removes both account screens and shows the document list.
    void menu_SplashPage();

    /// The document being opened is the new-document template.
    bool isNewDoc = false;

Q_SIGNALS:
    /// The notification on screen should slide away.
    void releaseNotification();
};
