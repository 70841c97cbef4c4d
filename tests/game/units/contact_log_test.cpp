// The player's car writes a contact to the log once: a car rubbing along a wall touches it anew
// many times a second, with several contact points each time, and the log gets one line for
// that wall in a game second.

#include <gtest/gtest.h>

#include <string>

#include "UnitsFixture.h"
#include "engine/platform/log.h"

namespace unittest {
namespace {

class ContactLog : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        eng::log::setCapture(true);
        eng::log::clearCaptured();
    }
    void TearDown() override {
        eng::log::setCapture(false);
        UnitsFixture::TearDown();
    }
    static int lines(const std::string& prmName) {
        int n = 0;
        for (const std::string& l : eng::log::captured())
            if (l.find("OnCollisionEnter Enter Unit " + prmName) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ContactLog, ARubbingWallIsWrittenOnceASecond) {
    ih::MbvUnit* car = gen(ih::UnitKindDetail::CAR_01, 2);
    car->isFocusedVehicle = true;
    eng::GameObject* wall = scene().createObject("goWall1");
    eng::GameObject* post = scene().createObject("goWall2");
    eng::Collision touch{wall, {{}, {}, {}}, glm::vec3(0.0f)};
    eng::Collision other{post, {{}, {}}, glm::vec3(0.0f)};
    ih::AppCore::ccvSecond = 10;
    for (int i = 0; i < 30; ++i) car->onCollisionEnter(touch);
    EXPECT_EQ(lines("goWall1"), 1);
    car->onCollisionEnter(other);
    EXPECT_EQ(lines("goWall2"), 1);
    car->onCollisionEnter(touch);  // another wall came between
    EXPECT_EQ(lines("goWall1"), 2);
    ih::AppCore::ccvSecond = 11;
    for (int i = 0; i < 30; ++i) car->onCollisionEnter(touch);
    EXPECT_EQ(lines("goWall1"), 3);
}

}  // namespace
}  // namespace unittest
