// Gift events: the station, the first set at second 2, no new set while a gift stands, the
// cool-down restamped by every opening, what an opened gift grants, and the gift event list of
// the save applied to a resumed district.

#include <utility>
#include <vector>

#include "EventsFixture.h"
#include "game/districts/content/ContentBuilder.h"
#include "game/events/GiftEvent.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGiftUnit.h"
#include "tests/game/core/AmmoGains.h"

namespace eventstest {
namespace {

using ih::UnitKindDetail;

// Drives the gift event service by hand: each test sets the game second itself and calls the
// one-second check, so the timings are exact. One event with three gifts, one of health and two of
// missiles, is added to the test's district. ResetComp puts up the station, later checks bring the
// gifts, and destroying a gift unit counts as the player opening it. Each test calls ResetComp
// before it runs any seconds, and the last one calls it again to resume from saved times.
const ih::ContentTables::Gift kGifts[] = {
    {0, -6, 200}, {-6, 0, 0, ih::AmmoKind::MISSILE_04, 5}, {0, 6, 0, ih::AmmoKind::MISSILE_05, 3}};
const ih::ContentTables::GiftEvent kEvent{
    .x = -30, .z = 18, .buildingRotY = 180, .gifts = kGifts, .buildingDx = 2};
// Must match x and z of kEvent, since standing() counts around this point.
const glm::vec3 kCentre{-30, 0, 18};

class Gifts : public EventsFixture {
  protected:
    void SetUp() override {
        EventsFixture::SetUp();
        // The base SetUp has already made this district the current one. ResetComp is left to the
        // tests, because the save has to be in place before a resume.
        ih::ContentBuilder::AddGiftEvent(*district, kEvent);
        service().InitComp();
    }
    ih::PrsCore_GiftEvents& service() { return *ih::AppCore::thePC_GiftEvents; }
    // Get_GiftEvent returns null for an unknown id, so this serves event 1 alone.
    ih::GiftEvent& event() { return *service().Get_GiftEvent(1); }
    // The gifts lie 6 from the centre, well within the radius of 20.
    int standing() { return countNear(UnitKindDetail::GIFTUNIT_01, kCentre, 20); }
    std::vector<ih::MbvGiftUnit*> gifts() {
        // A copy, so that callers can open gifts while they loop over it. Gifts already being
        // destroyed are left out.
        std::vector<ih::MbvGiftUnit*> out;
        for (ih::MbvUnit* u : units().Get_Units())
            if (auto* g = dynamic_cast<ih::MbvGiftUnit*>(u); g && !g->gameObject().isDestroying())
                out.push_back(g);
        return out;
    }
    // The player takes a gift at that game second.
    void open(ih::MbvGiftUnit* prmGift, int64_t prmSecond) {
        // The clock is set first because the opening is stamped with the current second.
        second(prmSecond);
        units().ProcessDestroyUnit(prmGift);
        driver.runFrame(eng::Time::kFixedDeltaTime);
    }
    void run(int64_t from, int64_t to) {
        // Both ends are included, and the clock stays at the last second afterwards.
        for (int64_t s = from; s <= to; ++s) {
            second(s);
            service().timerCheck_OneSec();
        }
    }
    ihtest::AmmoGains gains;
    // Refers into gains, so it has to be declared after it.
    std::vector<std::pair<int, int>>& ammo = gains.lstGains;
};

TEST_F(Gifts, TheStationStandsAtOnceAndTheFirstSetComesAtSecondTwo) {
    service().ResetComp(ih::SceneType::AREA);
    ih::MbvBuilding* station = event().scrBuilding.get();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->ccvUnitKindDetailId, UnitKindDetail::CARSERVICE_01);
    EXPECT_FALSE(station->isSaveble);
    EXPECT_EQ(standing(), 0);
    run(0, 1);
    EXPECT_EQ(standing(), 0);
    run(2, 2);
    EXPECT_EQ(standing(), 3);
    EXPECT_EQ(event().tmcGiftEventStart, 2);
    for (ih::MbvGiftUnit* g : gifts()) {
        EXPECT_EQ(g->ccvDisPropGiftEventId, 1);
        EXPECT_FALSE(g->isSaveble);
    }
}

TEST_F(Gifts, NoNewSetWhileAGiftStandsAndEveryOpeningRestartsTheCoolDown) {
    service().ResetComp(ih::SceneType::AREA);
    run(1, 2);
    std::vector<ih::MbvGiftUnit*> set = gifts();
    ASSERT_EQ(set.size(), 3u);
    open(set[0], 100);
    open(set[1], 100);
    // Counted from second 100 alone, the cool-down of 30 would be over at 130; the gift still
    // standing holds the new set back.
    run(101, 149);
    EXPECT_EQ(standing(), 1);  // the last gift still stands: nothing new
    open(set[2], 150);
    EXPECT_EQ(event().tmcGiftOpen, 150);
    // The last opening at 150 moves the end of the cool-down to 180, so 179 is still too early.
    run(150, 179);
    EXPECT_EQ(standing(), 0);
    // Checks run every three seconds: the first at or after 180.
    run(180, 182);
    EXPECT_EQ(standing(), 3);
    EXPECT_GE(event().tmcGiftEventStart, 180);
    EXPECT_LE(event().tmcGiftEventStart, 182);
    EXPECT_EQ(service().ccvGiftsEarned, 3);
}

TEST_F(Gifts, AnOpenedGiftGrantsHealthUpToTheMaximumOrMissilesThroughTheConsole) {
    service().ResetComp(ih::SceneType::AREA);
    run(1, 2);
    // The car has to exist before the gifts are opened, as it is the one that gains the health.
    ih::MbvVehicle* car = playerCar({0, 0, 0});
    car->ccvHealthMax = 1000;
    car->ccvHealth = 900;
    for (ih::MbvGiftUnit* g : gifts()) open(g, 50);
    EXPECT_EQ(car->ccvHealth, 1000);  // +200, capped
    // The health gift adds no entry, and the two missile gifts appear in the order they were
    // opened.
    EXPECT_EQ(ammo, (std::vector<std::pair<int, int>>{{ih::AmmoKind::MISSILE_04, 5},
                                                      {ih::AmmoKind::MISSILE_05, 3}}));
    // A gift whose event is gone opens nothing and grants nothing.
    ih::MbvGiftUnit* stray =
        units().Gen_GiftUnit(7,
                             ih::GiftEventItem(UnitKindDetail::GIFTUNIT_01, {}, ih::Price(), 300, 0,
                                               ih::AmmoKind::NONE, 0),
                             {80, 0, 0});
    ASSERT_NE(stray, nullptr);
    // Well below the maximum, so the 300 health carried by the stray gift would show if it were
    // granted.
    car->ccvHealth = 100;
    open(stray, 60);
    EXPECT_EQ(car->ccvHealth, 100);
    EXPECT_EQ(service().ccvGiftsEarned, 3);
}

TEST_F(Gifts, TheSavedTimesComeBackAndTheCoolDownRunsOnFromThem) {
    service().ResetComp(ih::SceneType::AREA);
    run(1, 2);
    for (ih::MbvGiftUnit* g : gifts()) open(g, 100);
    // A record holds the event's id, the second its set came and the second of the last opening,
    // closed by #.
    const std::string saved =
        ih::PrsCore_PlayerPrefs::Convert_GiftEvents_To_Pref(service().Get_GiftEventRecords());
    EXPECT_EQ(saved, "1_2_100#");

    // Resumed at second 110: no gifts (they are never saved), none until 130.
    setPref("LAVGiftEvents", saved + "4_5_6#1_2#");
    // The flag, the saved text and the clock must all be set before ResetComp, which applies the
    // saved times.
    ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs = true;
    second(110);
    service().ResetComp(ih::SceneType::AREA);
    EXPECT_EQ(event().tmcGiftEventStart, 2);
    EXPECT_EQ(event().tmcGiftOpen, 100);
    EXPECT_EQ(service().Get_GiftEvent(4), nullptr);
    EXPECT_EQ(standing(), 0);
    // The wait runs from the saved opening, 100 + 30 = 130; counted from the resume at 110 it
    // would last until 140.
    run(111, 129);
    EXPECT_EQ(standing(), 0);
    run(130, 132);
    EXPECT_EQ(standing(), 3);
}

}  // namespace
}  // namespace eventstest
