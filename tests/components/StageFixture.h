#pragma once

#include "base/ManageModel.h"
#include "base/Services.h"
#include "components/AppStage.h"
#include "components/OverlayLayer.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

/// Fresh services and a shown window with a button below the stage's overlay layer.
struct StageFixture : ::testing::Test {
    void SetUp() override { makeStage(1); }

    void makeStage(int scale, QSize size = {800, 600})
    {
        ManageModel::instance().appScaleFactor = scale;
        window = std::make_unique<QWidget>();
        window->resize(size);
        below = new QPushButton(QStringLiteral("Below"), window.get());
        below->setGeometry(10, 10, 100, 40);
        layer = new OverlayLayer(window.get());
        AppStage::instance().setLayer(layer);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    /// A press and release at a window position, delivered the way the platform delivers it.
    void tapAt(QPoint pos) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos); }
    void tapOn(QWidget* widget) { tapAt(widget->mapTo(window.get(), widget->rect().center())); }

    Services services;
    std::unique_ptr<QWidget> window;
    QPushButton* below = nullptr;
    OverlayLayer* layer = nullptr;
};
