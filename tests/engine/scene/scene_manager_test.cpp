// Scenes by name: loads wait for the frame's end and replace every object of the old scene.

#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/time/frame_driver.h"

namespace {

// onDestroy writes through the pointer without a check, so it must be set before the object is
// destroyed, and the bool must outlive the component.
struct Flag : eng::Component {
    bool* destroyed = nullptr;
    void onDestroy() override { *destroyed = true; }
};

struct Loader : eng::Component {
    void update() override {
        eng::sceneManager().loadScene("two");
        stillHere = eng::currentScene().name() == "one";
    }
    bool stillHere = false;
};

// Runs one frame in which a component replaces the scene it lives in.
TEST(SceneManager, LoadAtFrameEndReplacesObjects) {
    eng::SceneManager& sm = eng::sceneManager();
    sm.reset();
    bool oldDestroyed = false;
    Loader* loader = nullptr;
    // Captures by reference: the builder runs inside loadSceneNow below and fills in loader there.
    sm.registerScene("one", [&](eng::Scene& s) {
        s.createObject("old")->addComponent<Flag>()->destroyed = &oldDestroyed;
        loader = s.createObject("loader")->addComponent<Loader>();
    });
    sm.registerScene("two", [](eng::Scene& s) { s.createObject("new"); });
    ASSERT_TRUE(sm.loadSceneNow("one"));
    eng::Weak<eng::GameObject> old(eng::currentScene().find("old"));
    // Taken before the frame, since the raw loader pointer dangles once its scene is gone.
    eng::Weak<Loader> hLoader(loader);

    eng::FrameDriver driver;
    driver.runFrame(0.016f);
    EXPECT_FALSE(hLoader);  // the loader's own scene is gone
    EXPECT_TRUE(oldDestroyed);
    EXPECT_FALSE(old);
    EXPECT_EQ(eng::currentScene().name(), "two");
    EXPECT_NE(eng::currentScene().find("new"), nullptr);
    EXPECT_EQ(eng::currentScene().find("old"), nullptr);
    // Scene "one" through loadSceneNow is the first load, "two" at the frame's end the second.
    EXPECT_EQ(sm.loadCount(), 2);
}

// The refusal comes at the call itself, not at the frame's end: false is returned, nothing is left
// pending and exactly one error is logged.
TEST(SceneManager, UnknownSceneIsRefusedWithAnError) {
    eng::SceneManager& sm = eng::sceneManager();
    sm.reset();
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    EXPECT_FALSE(sm.loadScene("nowhere"));
    EXPECT_FALSE(sm.hasPendingLoad());
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_EQ(eng::log::captured()[0], "error: unknown scene: nowhere");
    eng::log::setCapture(false);
}

}  // namespace
