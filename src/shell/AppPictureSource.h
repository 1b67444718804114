#pragma once

#include "model/PictureSource.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QPointer>

/// The pictures the document model asks for: the application's own, from the picture registry, and document
/// pictures from a local file or a web address, decoded by their content whatever their name says.
class AppPictureSource final : public PictureSource {
public:
    AppPictureSource();
    ~AppPictureSource() override;
    AppPictureSource(const AppPictureSource&) = delete;
    AppPictureSource& operator=(const AppPictureSource&) = delete;

    EmbeddedPictureRef findEmbeddedPicture(const QString& name) const override;
    void fetchPicture(const QString& address, QObject* context, std::function<void(const QImage&)> done) override;

private:
    QPointer<QNetworkAccessManager> network;
    mutable QHash<QString, EmbeddedPictureRef> wrapped;
};
