#pragma once

#include "base/Services.h"

#include <QHash>
#include <QPointer>
#include <QString>

class Page;
class PageAssetsLoader;

/// The loaders of screen background pictures on their way, by package path, so that every screen that shows a
/// picture already being loaded listens to that load instead of staying white.
class BackgroundLoads {
public:
    static BackgroundLoads& instance() { return Services::current().get<BackgroundLoads>(); }

    void started(const QString& path, PageAssetsLoader* loader);
    /// Has the screen painted again when the picture of that path arrives; nothing when no load of it is known.
    /// A screen asks once per path.
    void listen(const QString& path, Page* page);

private:
    friend class ::Services;
    BackgroundLoads() = default;

    QHash<QString, QPointer<PageAssetsLoader>> loaders;
};
