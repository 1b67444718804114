#pragma once

#include "cloudhop/CloudSettings.h"
#include "cloudhop/SecureRequests.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;

/// The photo-search client of the picture chooser: a free-text search, a user look-up, a user's public
/// photos and the loading of their pictures, over the service's REST calls. Every answer carries the
/// generation it was asked in; `newGeneration` makes earlier answers stale, so a late reply of an earlier
/// search or source can be told and dropped. Its requests are its children, so the chooser that owns it
/// counts them as work under way.
class PhotoSearch final : public QObject {
    Q_OBJECT

public:
    struct Photo {
        QString id;
        QString server;
        QString secret;
        QString title;
        /// The small picture of the grid, and the larger one that is inserted.
        QUrl thumbnail() const;
        QUrl picture() const;
        QString photoHost;
    };

    PhotoSearch(CloudSettings settings, QObject* parent = nullptr);

    int generation() const { return intGeneration; }
    /// Makes every answer still under way stale.
    int newGeneration() { return ++intGeneration; }

    /// Photos matching the text: any tag, licence 4, the owner's name, 30 a page, the most interesting first.
    void search(const QString& text);
    /// The id of the user of that name, or none.
    void findUser(const QString& userName);
    void publicPhotos(const QString& userId);
    /// Loads one picture; `done` gets it (null on failure) unless the generation moved on meanwhile.
    void loadPicture(const QUrl& address, std::function<void(const QImage&)> done);

Q_SIGNALS:
    /// None when the request failed or found nothing.
    void photosArrived(const QList<PhotoSearch::Photo>& photos);
    void userArrived(const std::optional<QString>& userId);

private:
    QNetworkReply* call(const QString& method, const QList<QPair<QString, QString>>& arguments);
    void photosReply(const QByteArray& body);
    /// Runs `handle` with the reply's body when it ends in the generation it was asked in.
    void whenCurrent(QNetworkReply* reply, std::function<void(const QByteArray&, bool)> handle);

    CloudSettings settings;
    SecureRequests requests;
    int intGeneration = 0;
};
