// A step looks again only at the bodies that may have moved since the last sync (those listed as
// changed, or below one that is); every way of moving a body must still reach the world.

#include <functional>
#include <vector>

#include "physics_fixture.h"

namespace phys_test {
namespace {

class MovedBodies : public PhysicsTest {
  protected:
    eng::GameObject* top = nullptr;
    eng::GameObject* holder = nullptr;
    eng::GameObject* slab = nullptr;
    eng::GameObject* elsewhere = nullptr;

    // A frozen slab two levels down, at x = 0, known to the world and the step's list spent.
    void build() {
        top = scene().createObject("top");
        holder = scene().createObject("holder", top);
        slab = box("slab", {0, 0, 0}, {2, 0.2f, 2}, holder);
        body(slab, 1.0f, eng::kFreezeAll);
        elsewhere = scene().createObject("elsewhere");
        elsewhere->transform().setPosition({10, 0, 0});
        steps(2);
    }
    bool slabAt(float x) {
        eng::RaycastHit hit;
        return eng::physics().raycast({x, 5, 0}, {0, -1, 0}, 10.0f, hit) &&
               hit.gameObject.get() == slab;
    }
};

struct MoveCase {
    const char* name;
    std::function<void()> act;  // leaves the slab at x = 10
};

TEST_F(MovedBodies, EveryWayOfMovingABodyReachesTheWorldAtTheNextStep) {
    const std::vector<MoveCase> cases = {
        {"moved itself",
         [this] {
             slab->transform().setPosition({10, 0, 0});
         }},
        {"its parent moved",
         [this] {
             holder->transform().setLocalPosition({10, 0, 0});
         }},
        {"the object above its parent moved",
         [this] {
             top->transform().setPosition({10, 0, 0});
         }},
        {"given a new parent", [this] { slab->setParent(elsewhere, false); }},
        {"moved, then the free-place search synced it",
         [this] {
             top->transform().setPosition({10, 0, 0});
             eng::physics().syncAdded();
         }},
        {"moved after the free-place search synced",
         [this] {
             eng::physics().syncAdded();
             top->transform().setPosition({10, 0, 0});
         }},
        {"moved before more changes than the list holds",
         [this] {
             top->transform().setPosition({10, 0, 0});
             std::vector<eng::GameObject*> crowd;
             for (int i = 0; i < (1 << 14) + 1; ++i) crowd.push_back(scene().createObject("o"));
             for (eng::GameObject* o : crowd) o->transform().setPosition({0, -50, 0});
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        ASSERT_TRUE(slabAt(0.0f));
        c.act();
        steps(1);
        EXPECT_TRUE(slabAt(10.0f));
        EXPECT_FALSE(slabAt(0.0f));
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace phys_test
