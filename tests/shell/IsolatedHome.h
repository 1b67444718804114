#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <array>
#include <utility>

/// Points the user's folders (home, data, configuration) at a fresh temporary folder while it lives, so a
/// started application keeps its documents, installed resources and account away from the real ones.
class IsolatedHome {
public:
    IsolatedHome()
    {
        for (auto& [name, value] : saved) {
            value = qgetenv(name);
            qputenv(name, (folder.path() + QLatin1Char('/') + QLatin1String(name)).toUtf8());
        }
    }
    ~IsolatedHome()
    {
        for (const auto& [name, value] : saved)
            qputenv(name, value);
    }
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    std::array<std::pair<const char*, QByteArray>, 3> saved{
        {{"HOME", {}}, {"XDG_DATA_HOME", {}}, {"XDG_CONFIG_HOME", {}}}};
};
