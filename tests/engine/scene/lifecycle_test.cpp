// Component lifecycle, deferred destruction, weak handles, find by name, active flags, order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "tests/engine_test.h"

namespace {

// Components named Probe write "name.hook" into this one log whenever the engine calls them, and
// the tests compare the log with the order they expect. Time passes only through driver.runFrame,
// which is given the frame's length in seconds, so starts, fixed steps and deferred destruction
// can be placed exactly. Most tests build objects in the current scene, run a frame to get the
// components started, clear the log, change something, and run another frame.
std::vector<std::string> g_calls;

struct Probe : eng::Component {
    explicit Probe(std::string n) : name(std::move(n)) {}
    void awake() override { g_calls.push_back(name + ".awake"); }
    void start() override { g_calls.push_back(name + ".start"); }
    void update() override { g_calls.push_back(name + ".update"); }
    void fixedUpdate() override { g_calls.push_back(name + ".fixed"); }
    void lateUpdate() override { g_calls.push_back(name + ".late"); }
    // The log keeps its own string, so the entry can be read after the probe is gone.
    void onDestroy() override { g_calls.push_back(name + ".destroy"); }
    std::string name;
};

class SceneTest : public ihtest::EngineTest {
  protected:
    // The log is global and outlives the fixture, so it is emptied for each test. That comes after
    // the base set-up, so nothing logged up to then can reach the test.
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        driver.reset();
    }
    eng::Scene& scene() { return eng::currentScene(); }
    eng::FrameDriver driver;
};

TEST_F(SceneTest, HooksRunInFrameOrder) {
    scene().createObject("a")->addComponent<Probe>("a");
    // awake runs inside addComponent, before any frame; start waits for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.awake"}));
    g_calls.clear();
    driver.runFrame(0.02f);  // exactly one fixed step, before start (as the frame order says)
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.start", "a.update", "a.late"}));
    g_calls.clear();
    driver.runFrame(0.02f);
    // The probe has started by now, so the fixed step of this 0.02 s frame reaches it, ahead of
    // update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.fixed", "a.update", "a.late"}));
}

TEST_F(SceneTest, FixedStepsFollowScaledTime) {
    scene().createObject("a")->addComponent<Probe>("a");
    // A frame of no length starts the probe and leaves no time carried over, so the step counts
    // below begin from zero.
    driver.runFrame(0.0f);
    g_calls.clear();
    driver.runFrame(0.05f);  // 2 whole steps, 0.01 carried
    EXPECT_EQ(driver.fixedStepsLastFrame(), 2);
    driver.runFrame(0.01f);  // the carried remainder completes a third
    EXPECT_EQ(driver.fixedStepsLastFrame(), 1);
    // Fixed steps are counted in scaled time: 0.3 s at scale 0 adds nothing, so no step runs.
    eng::time().setTimeScale(0.0f);
    driver.runFrame(0.3f);
    EXPECT_EQ(driver.fixedStepsLastFrame(), 0);
    EXPECT_EQ(eng::time().deltaTime(), 0.0f);
    eng::time().setTimeScale(1.0f);
    // Without a cap this frame would ask for 5 / 0.02 = 250 steps.
    driver.runFrame(5.0f);  // a stall is capped: no spiral of catch-up steps
    EXPECT_LE(driver.fixedStepsLastFrame(), eng::FrameDriver::kMaxFixedStepsPerFrame);
}

TEST_F(SceneTest, DestroyIsDeferredAndHandlesExpire) {
    eng::GameObject* parent = scene().createObject("parent");
    eng::GameObject* child = scene().createObject("child", parent);
    auto* probe = child->addComponent<Probe>("c");
    eng::Weak<eng::GameObject> hParent(parent), hChild(child);
    eng::Weak<Probe> hProbe(probe);
    driver.runFrame(0.016f);

    // Destroys its target from inside update and at once looks at the handle again. The check on
    // target also keeps later frames from calling destroy with an expired handle.
    struct Killer : eng::Component {
        eng::Weak<eng::GameObject> target;
        bool sawAliveAfterDestroy = false;
        void update() override {
            if (target) {
                gameObject().scene().destroy(target.get());
                sawAliveAfterDestroy = static_cast<bool>(target);
            }
        }
    };
    auto* killer = scene().createObject("killer")->addComponent<Killer>();
    killer->target = parent;
    g_calls.clear();
    driver.runFrame(0.016f);  // killer starts and destroys in this frame
    EXPECT_TRUE(killer->sawAliveAfterDestroy) << "destruction must wait for the frame's end";
    EXPECT_FALSE(hParent);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hProbe);
    EXPECT_EQ(hChild.get(), nullptr);
    // Only the parent was passed to destroy; the child and its probe go with it, and the probe
    // still gets its onDestroy.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "c.destroy"), g_calls.end());
    EXPECT_EQ(scene().find("child"), nullptr);
}

TEST_F(SceneTest, AComponentWithItsOwnAnchorMemberCanBeHeldWeakly) {
    // Compiling is part of this test: in Anchored the name anchor means this int function and
    // hides any base member of that name, and Weak still has to work with the type.
    struct Anchored : eng::Component {
        int anchor() const { return 7; }  // e.g. a text's anchor point
    };
    auto* a = scene().createObject("a")->addComponent<Anchored>();
    eng::Weak<Anchored> h(a);
    EXPECT_EQ(h.get(), a);
    scene().destroy(&a->gameObject());
    driver.runFrame(0.016f);
    EXPECT_FALSE(h);
}

// A handle of a base class turns into a handle of a derived class only when the object is of
// that class; a handle of a sibling class stays empty instead of pointing at the wrong type.
TEST_F(SceneTest, DownConversionOfAHandleIsChecked) {
    struct Base : eng::Component {};
    struct Left : Base {
        int left = 7;
    };
    struct Right : Base {
        double right = 2.5;
    };
    auto* go = eng::currentScene().createObject("go");
    Left* l = go->addComponent<Left>();
    Right* r = go->addComponent<Right>();
    const eng::Weak<Base> bl(l), br(r);
    // bl refers to the Left and br to the Right, so each line has one conversion that fits and one
    // that must come out empty.
    const eng::Weak<Left> asLeft = bl, wrongLeft = br;
    const eng::Weak<Right> asRight = br, wrongRight = bl;
    EXPECT_EQ(asLeft.get(), l);
    EXPECT_EQ(asLeft->left, 7);
    EXPECT_EQ(asRight.get(), r);
    EXPECT_FALSE(wrongLeft);
    EXPECT_FALSE(wrongRight);
    const eng::Weak<eng::Component> up = asLeft;  // up-conversion, as a pointer converts
    EXPECT_EQ(up.get(), static_cast<eng::Component*>(l));
    // An empty handle converts to an empty handle; there is no object whose type could be checked.
    EXPECT_FALSE(eng::Weak<Left>(eng::Weak<Base>()));
}

TEST_F(SceneTest, DestroyingTwiceOrParentAndChildTogetherIsSafe) {
    eng::GameObject* parent = scene().createObject("parent");
    eng::GameObject* child = scene().createObject("child", parent);
    child->addComponent<Probe>("c");
    // Three requests cover two objects: the child alone, the parent that would take the child
    // along, and the parent again. All wait for the same frame end.
    scene().destroy(child);
    scene().destroy(parent);
    scene().destroy(parent);
    driver.runFrame(0.016f);
    EXPECT_EQ(scene().objectCount(), 0u);
    // The probe was never started, yet it gets onDestroy, and just once although two requests
    // cover it.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.destroy"), 1);
}

// One component destroyed: it stops at once, leaves at the frame's end (its onDestroy then),
// and its object and the object's other components go on. Destroyed twice, or together with its
// object, it goes once.
TEST_F(SceneTest, DestroyingAComponentRemovesOnlyItAtTheFramesEnd) {
    eng::GameObject* go = scene().createObject("go");
    auto* gone = go->addComponent<Probe>("gone");
    go->addComponent<Probe>("kept");
    eng::Weak<Probe> hGone(gone);
    // Both probes start here, so a missing gone.update later is due to the destruction and not to
    // a probe still waiting for its start.
    driver.runFrame(0.016f);
    g_calls.clear();
    scene().destroy(gone);
    scene().destroy(gone);
    EXPECT_TRUE(hGone) << "it stays until the frame's end";
    driver.runFrame(0.016f);
    EXPECT_FALSE(hGone);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "gone.update"), 0) << "stopped at once";
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "gone.destroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "kept.update"), 1);
    ASSERT_EQ(go->components().size(), 1u);
    EXPECT_EQ(go->getComponent<Probe>()->name, "kept");
    EXPECT_EQ(scene().componentCount(), 1u);

    auto* withObject = go->addComponent<Probe>("withObject");
    // The component and then its object are queued for the same frame end, so the component must
    // not be removed a second time along with the object.
    scene().destroy(withObject);
    scene().destroy(go);
    g_calls.clear();
    driver.runFrame(0.016f);
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "withObject.destroy"), 1);
}

TEST_F(SceneTest, InactiveSubtreeStopsUpdatingAndHidesFromFind) {
    eng::GameObject* root = scene().createObject("root");
    eng::GameObject* leaf = scene().createObject("leaf", root);
    leaf->addComponent<Probe>("leaf");
    driver.runFrame(0.016f);
    root->setActive(false);
    g_calls.clear();
    driver.runFrame(0.016f);
    // The two frames add up to 0.032 s, enough for a 0.02 s fixed step, so the empty log covers
    // fixedUpdate as well as update and lateUpdate.
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // The leaf's own flag is untouched; only the answer that takes its ancestors into account
    // changes.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_EQ(scene().find("leaf"), nullptr);
    EXPECT_EQ(root->findChild("leaf"), leaf) << "a parent still reaches its inactive children";
    root->setActive(true);
    EXPECT_EQ(scene().find("leaf"), leaf);
}

TEST_F(SceneTest, FindByNameTagsAndSiblingOrder) {
    eng::GameObject* a = scene().createObject("a");
    eng::GameObject* b = scene().createObject("b");
    eng::GameObject* c = scene().createObject("c", a);
    eng::GameObject* d = scene().createObject("d", c);
    d->setTag("Ground");
    EXPECT_EQ(scene().find("d"), d);
    EXPECT_EQ(a->findChild("c/d"), d);
    EXPECT_EQ(a->findChild("c/x"), nullptr);
    EXPECT_EQ(scene().findWithTag("Ground"), d);
    // Objects without a parent are siblings of each other: a is 0 and b is 1, and moving a to the
    // end swaps them.
    EXPECT_EQ(a->siblingIndex(), 0);
    a->setAsLastSibling();
    EXPECT_EQ(b->siblingIndex(), 0);
    EXPECT_EQ(a->siblingIndex(), 1);
    eng::GameObject* e = scene().createObject("e", c);
    // e was created after d and so stood at index 1; moving it to 0 pushes d to 1.
    e->setSiblingIndex(0);
    EXPECT_EQ(c->child(0), e);
    EXPECT_EQ(c->child(1), d);
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    // Creates an object in the middle of the update pass, once only thanks to the flag. It logs
    // nothing itself, so the log shows just the new probe.
    struct Spawner : eng::Component {
        void update() override {
            if (!spawned) {
                spawned = true;
                gameObject().scene().createObject("late")->addComponent<Probe>("late");
            }
        }
        bool spawned = false;
    };
    scene().createObject("s")->addComponent<Spawner>();
    driver.runFrame(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.awake"}));
    g_calls.clear();
    driver.runFrame(0.016f);
    // After 0.032 s a fixed step falls into this frame, but it runs before start, so no late.fixed
    // appears.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.start", "late.update", "late.late"}));
}

// The start pass visits only components not yet started: one on an inactive object waits until
// it is active, however its object got there (its own flag, an ancestor's, a new parent).
TEST_F(SceneTest, StartWaitsForTheObjectToBeActive) {
    eng::GameObject* off = scene().createObject("off");
    off->setActive(false);
    eng::GameObject* mid = scene().createObject("mid", off);
    mid->addComponent<Probe>("mid");
    eng::GameObject* loose = scene().createObject("loose");
    loose->addComponent<Probe>("loose");
    eng::GameObject* on = scene().createObject("on");
    on->addComponent<Probe>("on");
    // The probe was added while loose was active and loses that state before its first frame, so
    // being active when added is not enough to be started.
    loose->setParent(off);
    EXPECT_FALSE(mid->activeInHierarchy());
    EXPECT_FALSE(loose->activeInHierarchy());
    g_calls.clear();
    driver.runFrame(0.0f);  // no fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"on.start", "on.update", "on.late"}));

    loose->setParent(nullptr);
    g_calls.clear();
    driver.runFrame(0.0f);  // no fixed step
    // loose starts a frame later than on, yet updates before it: its probe was added first, and a
    // late start does not cost a component its place.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"loose.start", "loose.update", "on.update",
                                                 "loose.late", "on.late"}));
    off->setActive(true);
    EXPECT_TRUE(mid->activeInHierarchy());
    g_calls.clear();
    driver.runFrame(0.0f);  // no fixed step
    // The start pass runs before any update, so the new start is first in the log even though
    // other probes are already running.
    EXPECT_EQ(g_calls.front(), "mid.start");

    // A component destroyed before it ever started is forgotten, also across compaction.
    eng::GameObject* waiting = scene().createObject("waiting", off);
    waiting->addComponent<Probe>("waiting");
    off->setActive(false);
    // Each round leaves behind a component that is destroyed before it ever started, so the next
    // frame has a hundred of them to drop from those waiting.
    for (int i = 0; i < 100; ++i) {
        eng::GameObject* x = scene().createObject("x");
        x->addComponent<Probe>("x");
        scene().destroy(x);
    }
    scene().destroy(waiting);
    driver.runFrame(0.0f);  // no fixed step
    eng::GameObject* fresh = scene().createObject("fresh");
    fresh->addComponent<Probe>("fresh");
    // mid has started already and waiting is destroyed, so making off active again must start
    // neither of them; only fresh is due.
    off->setActive(true);
    g_calls.clear();
    driver.runFrame(0.0f);  // no fixed step
    EXPECT_EQ(g_calls.front(), "fresh.start");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "waiting.start"), 0);

    // A disabled component waits through quiet frames, and starts once enabled.
    eng::GameObject* later = scene().createObject("later");
    auto* probe = later->addComponent<Probe>("later");
    // Disabled before its first frame, the probe passes two frames without starting and must not
    // be forgotten on the way.
    probe->setEnabled(false);
    driver.runFrame(0.0f);
    driver.runFrame(0.0f);
    g_calls.clear();
    probe->setEnabled(true);
    driver.runFrame(0.0f);
    EXPECT_EQ(g_calls.front(), "later.start");
}

TEST_F(SceneTest, ReparentCycleIsRefused) {
    eng::GameObject* a = scene().createObject("a");
    eng::GameObject* b = scene().createObject("b", a);
    // b is already below a, so this would close a loop with no root. The call leaves both links as
    // they were.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

}  // namespace
