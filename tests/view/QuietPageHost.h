#pragma once

#include "view/PageHost.h"

/// A screen host that drops every call the views make out to dialogs, the preview and the comments; a test
/// overrides those it watches. `Base` is `PageHost`, or a host that already serves the scopes and the edit right.
template <class Base = PageHost> class QuietPageHost : public Base {
public:
    using Base::Base;

    void textChanged(int, const QStringList&, const QString&, const QString&, const QString&, int) override { }
    void showIconPopup(UIComponent*) override { }
    void showImagePopup(const QString&) override { }
    void showPreview(int) override { }
    void showPageAsPopup(int) override { }
    void addNewTip(const QString&) override { }
    void showAlert(const QString&, const QString&) override { }
    void openUrl(const QString&) override { }
    QList<XmlNode> commentThreads() const override { return {}; }
    void selectCommentThread(const QString&) override { }
};
