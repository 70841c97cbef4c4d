// The console and status panels on their own: counts as the buttons show them with their caps,
// the howitzer buttons that come and go with their count, the sparkles' speeds, the unit card's
// bar and its short form for a unit that cannot be damaged.

#include <gtest/gtest.h>

#include "area_ui_fixture.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"
#include "game/ui/Mbv_Ui_SparkleEarnValue.h"
#include "game/ui/Mbv_Ui_UnitInfo.h"
#include "game/units/MbvUnit.h"

namespace uitest {
namespace {

using ih::AmmoKind;
using ih::Mbv_Ui_PlayerFire;

class ConsolePanels : public AreaUiFixture {
  protected:
    ih::Mbv_Ui_PlayerConsole* console() { return ui->scr_Ui_PlayerConsole.get(); }
    Mbv_Ui_PlayerFire* button(int i) { return console()->Get_PlayerFire(i); }
    static ih::Mbv_Ui_SparkleEarnValue* sparkleUnder(eng::GameObject& go) {
        eng::GameObject* s = go.findChild("pnlSparkleEarnValue");
        return s ? s->getComponent<ih::Mbv_Ui_SparkleEarnValue>() : nullptr;
    }
};

TEST_F(ConsolePanels, CountsShowWithTheirCapsAndTheHowitzerButtonsFollowTheirCount) {
    console()->InitCounts(ih::PlayerAmmoStatus(-1, 15, 3, 2, 5));
    const char* shown[] = {"∞", "15", "3", "2", "5"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(button(i)->txtCount->text, shown[i - 1]);
        EXPECT_TRUE(button(i)->gameObject().activeSelf()) << i;
    }
    struct Cap {
        int button, set, want;
    };
    for (const Cap& c : {Cap{2, 50, 35}, Cap{3, 50, 12}, Cap{4, 50, 50}, Cap{1, -1, -1}}) {
        button(c.button)->Set_Count(c.set);
        EXPECT_EQ(button(c.button)->ccvCount, c.want) << c.button;
    }
    // Empty howitzer buttons go; a gift brings one back with its count and a sparkle.
    console()->InitCounts(ih::PlayerAmmoStatus(-1, 0, 0, 0, 0));
    EXPECT_FALSE(button(4)->gameObject().activeSelf());
    EXPECT_FALSE(button(5)->gameObject().activeSelf());
    EXPECT_TRUE(button(2)->gameObject().activeSelf());  // the first three always stay
    EXPECT_FLOAT_EQ(button(2)->imgIcon->color.a, 0.5f);
    console()->AddToCount(AmmoKind::MISSILE_04, 5);
    EXPECT_TRUE(button(4)->gameObject().activeSelf());
    EXPECT_EQ(button(4)->txtCount->text, "5");
    ih::Mbv_Ui_SparkleEarnValue* s = sparkleUnder(button(4)->gameObject());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->txtValue->text, "5");
    EXPECT_FALSE(button(5)->gameObject().activeSelf());
    // A purchase into an unlimited laser leaves a limited count (and no sparkle there).
    console()->AddToCount(AmmoKind::LASER_01, 3);
    EXPECT_EQ(button(1)->ccvCount, 2);
    EXPECT_EQ(sparkleUnder(button(1)->gameObject()), nullptr);
}

TEST_F(ConsolePanels, APriceSparkleGlidesAtItsOwnPaceAnAmmunitionSparkleAtTheOneGiven) {
    struct Case {
        int type;
        float speedGiven, speedMoved;
    };
    for (const Case& c : {Case{ih::SparkleEarnValueType::PRICE, 250, 100},
                          Case{ih::SparkleEarnValueType::PRICE, 40, 100},
                          Case{ih::SparkleEarnValueType::AMMO, 250, 250}}) {
        ih::Mbv_Ui_SparkleEarnValue* s =
            ui->Add_SparkleEarnValue(&ui->gameObject(), 1.0f, c.type, AmmoKind::MISSILE_01, 7,
                                     {0, -25}, 0, 55, c.speedGiven);
        s->Step(0.05f);  // a twentieth of a second: still waiting
        EXPECT_FALSE(s->isMoving);
        s->Step(0.06f);  // past a tenth: it starts moving
        ASSERT_TRUE(s->isMoving);
        s->Step(0.1f);
        EXPECT_NEAR(s->ccvCurY, std::min(55.0f, c.speedMoved * 0.1f), 1e-3f) << c.speedGiven;
        EXPECT_NEAR(s->transform().localPosition().y, -25.0f + s->ccvCurY, 1e-3f);
        s->Step(1.0f);  // arrived: it removes itself
        EXPECT_TRUE(s->gameObject().isDestroying());
    }
}

TEST_F(ConsolePanels, TheUnitCardShowsTheBarAndAShortCardForAUnitThatCannotBeDamaged) {
    ih::AppCore::thePC_Lang->InitComp();
    ih::Mbv_Ui_UnitInfo* card = ui->scr_Ui_UnitInfo_Enemy.get();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->gameObject().activeSelf());
    eng::GameObject* go = eng::currentScene().createObject("goUnit");
    auto* unit = go->addComponent<ih::MbvUnit>();
    unit->ccvUnitId = 7;
    unit->ccvUnitKindDetailId = ih::UnitKindDetail::DRONE_03;
    unit->ccvHealthMax = 1000;
    unit->ccvHealth = 250;
    card->ShowComp(go);
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(card->ccvRatioWidthCur, 19.0f);
    EXPECT_EQ(card->txtHealth->text, "250");
    EXPECT_EQ(card->txtUnitName->text, "Hornet");
    ASSERT_TRUE(card->imgUnitIcon);
    EXPECT_EQ(eng::RectTransform::of(card->imgUnitIcon->gameObject())->sizeDelta(),
              glm::vec2(110, 110));
    EXPECT_EQ(eng::RectTransform::of(*card->pnlProfileBack)->sizeDelta(), glm::vec2(160, 137));

    unit->isDamageable = false;
    card->ShowComp(go);
    EXPECT_EQ(eng::RectTransform::of(*card->pnlProfileBack)->sizeDelta(), glm::vec2(160, 75));
    EXPECT_FALSE(card->pnlRatioHealth->activeSelf());
    EXPECT_FALSE(card->txtHealth->gameObject().activeSelf());
}

}  // namespace
}  // namespace uitest
