// The player's helm on its own: what the keys, a stick and a drag give, which wins, and how a
// helm let go settles back to the centre.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/core/PlayerHelm.h"
#include "tests/engine_test.h"

namespace {

using ih::PlayerHelm;

class PlayerHelmTest : public ihtest::EngineTest {
  protected:
    // One frame of input fed by `feed`.
    template <class Feed>
    void frame(Feed&& feed) {
        eng::input().beginFrame();
        feed(eng::input());
        helm.Frame(eng::input(), kDt);
    }
    void frame() {
        frame([](eng::Input&) {});
    }
    static constexpr float kDt = 1.0f / 60.0f;
    PlayerHelm helm;
};

TEST_F(PlayerHelmTest, ALetGoHelmSettlesByItsStepAFrameAndSmallValuesVanish) {
    struct Case {
        float before, after;
    } cases[] = {
        {100.0f, 99.3f}, {-100.0f, -99.3f}, {2.2f, 1.5f}, {2.0f, 0.0f},
        {0.5f, 0.0f},    {-0.5f, 0.0f},     {0.7f, 0.0f}, {-2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        helm.Drag({0.0f, c.before});
        helm.EndDrag();
        frame();
        EXPECT_NEAR(helm.Vals().ccvDifY, c.after, 1e-4f) << c.before;
        EXPECT_EQ(helm.FrameDeflection().y, c.before);  // what the frame's input left
    }
    helm.Drag({0.0f, 50.0f});
    frame();
    EXPECT_EQ(helm.Vals().ccvDifY, 50.0f);  // no settling while the ball is held
    EXPECT_FLOAT_EQ(helm.Vals().ccvStopVal, 0.7f);
}

TEST_F(PlayerHelmTest, KeysMoveAt120ASecondUpToTheLimitAndReleaseLetsGo) {
    for (int i = 0; i < 60; ++i) frame([](eng::Input& in) { in.setKey(eng::Key::W, true); });
    EXPECT_NEAR(helm.Keys().y, 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(helm.Ball().y, 100.0f);
    EXPECT_TRUE(helm.Vals().isDragging_Helm);
    frame([](eng::Input& in) { in.setKey(eng::Key::W, false); });
    EXPECT_EQ(helm.Keys().y, 0.0f);
    EXPECT_EQ(helm.Ball(), glm::vec2(0.0f));
    EXPECT_FALSE(helm.Vals().isDragging_Helm);
    EXPECT_NEAR(helm.Vals().ccvDifY, 99.3f, 1e-4f);
}

TEST_F(PlayerHelmTest, AKeyOrStickWinsOverADragAndCancellingKeysLeaveTheDrag) {
    helm.BeginDrag();
    helm.Drag({30.0f, 20.0f});
    EXPECT_TRUE(helm.isTouchDragging());
    helm.Stick({-0.5f, 0.0f});
    helm.Drag({90.0f, 90.0f});  // the pointer is not read while the stick deflects
    EXPECT_EQ(helm.Ball(), glm::vec2(-50.0f, 0.0f));
    helm.StickReleased();
    EXPECT_FALSE(helm.isTouchDragging());  // a release ends the drag too
    helm.BeginDrag();
    helm.Drag({30.0f, 20.0f});
    // A and D together cancel out: the drag keeps the helm.
    frame([](eng::Input& in) {
        in.setKey(eng::Key::A, true);
        in.setKey(eng::Key::D, true);
    });
    EXPECT_EQ(helm.Keys(), glm::vec2(0.0f));
    EXPECT_EQ(helm.Ball(), glm::vec2(30.0f, 20.0f));
    EXPECT_TRUE(helm.Vals().isDragging_Helm);
    // Without a drag they leave it at the centre.
    helm.EndDrag();
    frame([](eng::Input& in) {
        in.setKey(eng::Key::A, true);
        in.setKey(eng::Key::D, true);
    });
    EXPECT_EQ(helm.Ball(), glm::vec2(0.0f));
    EXPECT_FALSE(helm.Vals().isDragging_Helm);
}

}  // namespace
