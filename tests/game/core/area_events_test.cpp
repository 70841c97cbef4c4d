// The area's observers: told in the order they joined, gone once destroyed (even while an event
// is being told), and a late joiner hears from the next event on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/AreaEvents.h"
#include "tests/game_test.h"

namespace {

class AreaEventsTest : public ihtest::GameTest {};

struct Listener : ih::AreaObserver {
    Listener(std::vector<std::string>& prmLog, std::string prmName)
        : log(prmLog), name(std::move(prmName)) {}
    void OnWallsBuilt() override {
        log.push_back(name);
        if (onWalls) onWalls();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onWalls;
};

void publishWalls() {
    ih::AreaEvents::Publish([](ih::AreaObserver& o) { o.OnWallsBuilt(); });
}

TEST_F(AreaEventsTest, ObserversAreToldInJoinOrderUntilTheyAreDestroyed) {
    std::vector<std::string> log;
    const size_t before = ih::AreaEvents::Count();
    auto a = std::make_unique<Listener>(log, "a");
    auto b = std::make_unique<Listener>(log, "b");
    auto c = std::make_unique<Listener>(log, "c");
    EXPECT_EQ(ih::AreaEvents::Count(), before + 3);
    publishWalls();
    b.reset();
    publishWalls();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
    a.reset();
    c.reset();
    EXPECT_EQ(ih::AreaEvents::Count(), before);
}

TEST_F(AreaEventsTest, AnObserverDestroyedOrMadeWhileAnEventIsToldIsSafe) {
    std::vector<std::string> log;
    auto a = std::make_unique<Listener>(log, "a");
    auto b = std::make_unique<Listener>(log, "b");
    std::unique_ptr<Listener> late;
    // a destroys b, which is not told, and makes a new observer, told from the next event on.
    a->onWalls = [&] {
        b.reset();
        if (!late) late = std::make_unique<Listener>(log, "late");
    };
    publishWalls();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    publishWalls();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "late"}));
}

}  // namespace
