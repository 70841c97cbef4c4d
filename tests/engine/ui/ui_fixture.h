/*
 * Each test gets a reset engine, a 1280 x 720 screen and a canvas object; add then hangs
 * rectangles below it or below one another. Tests place them by updating the interface system.
 */
#pragma once
// A scene with one canvas, and helpers to add rectangles to it.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/engine_test.h"

namespace uitest {

// With equal anchors, size is the rectangle's own size; with stretched ones it is added to the
// anchored span, so -20 leaves a 10 unit margin on both sides.
struct RectSpec {
    glm::vec2 pos, size, aMin, aMax, pivot;
};

class UiFixture : public ihtest::EngineTest {
  protected:
    void SetUp() override {
        // The reset comes first, since it clears the scenes and would take the canvas with it.
        EngineTest::SetUp();
        setScreen(1280, 720);
        canvasGo = eng::currentScene().createObject("cvs");
        canvas = canvasGo->addComponent<eng::Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Undoes a screen size the test may have set.
        setScreen(1280, 720);
    }
    static void setScreen(int w, int h) {
        auto d = std::make_unique<eng::DesktopDevice>();
        d->setScreenSize(w, h);
        eng::setDevice(std::move(d));
    }
    eng::GameObject* add(eng::GameObject* parent, const char* name, const RectSpec& s,
                         bool image = true) {
        eng::GameObject* go = eng::currentScene().createObject(name, parent);
        auto* rt = go->addComponent<eng::RectTransform>();
        // Without an Image, the object is free for another graphic such as Text.
        if (image) go->addComponent<eng::Image>();
        rt->setAnchoredPosition(s.pos);
        rt->setSizeDelta(s.size);
        rt->setAnchorMin(s.aMin);
        rt->setAnchorMax(s.aMax);
        rt->setPivot(s.pivot);
        return go;
    }
    eng::GameObject* canvasGo = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace uitest
