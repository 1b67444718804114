#pragma once

#include "base/XmlNode.h"
#include "model/ScreenView.h"

#include <QPainter>

/// A screen view that shows a black square and keeps its `page` element, as the document state needs; it counts
/// its clean-ups into `released` when given one.
class FakeScreen final : public ScreenView {
public:
    explicit FakeScreen(XmlNode page, int* released = nullptr)
        : page(std::move(page))
        , released(released)
    {
    }
    XmlNode dataProvider() const override { return page; }
    void showHideMarkupComponents(bool, bool) override { }
    QRectF getContentRect() const override { return content; }
    void render(QPainter& painter) override { painter.fillRect(content, Qt::black); }
    void removeAllItems() override
    {
        if (released)
            ++*released;
    }

    XmlNode page;
    QRectF content{10, 10, 20, 20};
    int* released;
};
