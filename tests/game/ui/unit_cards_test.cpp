// The two unit cards in a running district: a hit by the player's car shows the enemy's card,
// a hit on the car refreshes the player's own, a destroyed unit's card goes, and the earned
// amounts float up from the amounts panel. A hit on the car also flashes the red screen edge,
// beneath the panels.

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/races/Race.h"
#include "game/rules/Lib_Amounts.h"
#include "game/ui/Mbv_Ui_HitEdge.h"
#include "game/ui/Mbv_Ui_HitValue.h"
#include "game/ui/Mbv_Ui_PlayerPrice.h"
#include "game/ui/Mbv_Ui_PlayerPriceItem.h"
#include "game/ui/Mbv_Ui_UnitInfo.h"
#include "game/ui/UiNumbers.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game/ui/GameFixture.h"

namespace gametest {
namespace {

class UnitCards : public GameFixture {
  protected:
    static ih::MbvUnit* strongEnemy() {
        for (ih::MbvUnit* u : ih::AppCore::thePC_Units->Get_Units())
            if (u && u->ccvRaceId == 1 && u->isDamageable && u->ccvHealth > 100) return u;
        return nullptr;
    }
    // The floating damage labels on the area canvas, in drawing order.
    static std::vector<ih::Mbv_Ui_HitValue*> hitValues() {
        std::vector<ih::Mbv_Ui_HitValue*> out;
        const eng::GameObject& canvas = ui()->gameObject();
        for (size_t i = 0; i < canvas.childCount(); ++i) {
            eng::GameObject* c = canvas.child(i);
            if (auto* v = c->getComponent<ih::Mbv_Ui_HitValue>(); v && !c->isDestroying())
                out.push_back(v);
        }
        return out;
    }
};

// A hit by the player's car shows how much it took over the unit hit, for less than a second;
// a hit on the car, or one that takes nothing, shows none.
TEST_F(UnitCards, APlayersHitFloatsItsDamageOverTheUnitAndFades) {
    open(1);
    ih::MbvUnit* enemy = strongEnemy();
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(hitValues().empty());
    ih::AppCore::thePC_Units->DamageUnit(car(), enemy, nullptr, 25);
    ih::AppCore::thePC_Units->DamageUnit(nullptr, car(), nullptr, 10);
    ih::AppCore::thePC_Units->DamageUnit(nullptr, enemy, nullptr, 10);
    std::vector<ih::Mbv_Ui_HitValue*> shown = hitValues();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->txtValue->text, "-25");
    // Under the panels (the console is one of the first).
    EXPECT_LT(shown[0]->gameObject().siblingIndex(), console()->gameObject().siblingIndex());
    EXPECT_EQ(shown[0]->goUnit.get(), &enemy->gameObject());
    run(ih::Mbv_Ui_HitValue::kLifeSeconds * 0.75f);
    ASSERT_EQ(hitValues().size(), 1u);
    EXPECT_LT(shown[0]->txtValue->color.a, 1.0f);
    run(ih::Mbv_Ui_HitValue::kLifeSeconds * 0.5f);
    EXPECT_TRUE(hitValues().empty());
}

TEST_F(UnitCards, HitsShowTheCardsAndADestroyedUnitsCardGoes) {
    open(1);
    ih::MbvUnit* enemy = nullptr;
    for (ih::MbvUnit* u : ih::AppCore::thePC_Units->Get_Units())
        if (u && u->ccvRaceId == 1 && u->isDamageable && u->ccvHealth > 100) {
            enemy = u;
            break;
        }
    ASSERT_NE(enemy, nullptr);
    ih::Mbv_Ui_UnitInfo* mine = ui()->scr_Ui_UnitInfo_My.get();
    ih::Mbv_Ui_UnitInfo* theirs = ui()->scr_Ui_UnitInfo_Enemy.get();
    EXPECT_TRUE(mine->gameObject().activeSelf());  // shown on focus
    EXPECT_EQ(mine->scrUnit.get(), car());
    EXPECT_FALSE(theirs->gameObject().activeSelf());

    ih::AppCore::thePC_Units->DamageUnit(car(), enemy, nullptr, 10);
    EXPECT_TRUE(theirs->gameObject().activeSelf());
    EXPECT_EQ(theirs->scrUnit.get(), enemy);
    EXPECT_EQ(theirs->txtHealth->text, ih::UiNumbers::Whole(enemy->ccvHealth));

    const int before = car()->ccvHealth;
    ih::AppCore::thePC_Units->DamageUnit(nullptr, car(), nullptr, 100);
    EXPECT_EQ(mine->txtHealth->text, ih::UiNumbers::Whole(before - 100));
    EXPECT_LT(mine->ccvRatioWidthCur, mine->ccvRatioWidthMax);

    // The last hit: the card goes, and the reward floats up from the amounts panel.
    const ih::Price reward =
        ih::Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(enemy->ccvUnitKindDetailId);
    ih::AppCore::thePC_Units->DamageUnit(car(), enemy, nullptr, enemy->ccvHealth);
    EXPECT_FALSE(theirs->gameObject().activeSelf());
    if (reward.Area_So1 > 0) {
        ih::Mbv_Ui_PlayerPriceItem* item =
            ui()->scr_Ui_PlayerPrice->Get_PlayerPriceItem(ih::PriceKind::Area_So01);
        EXPECT_NE(item->gameObject().findChild("pnlSparkleEarnValue"), nullptr);
        EXPECT_EQ(item->txtValue->text,
                  ih::UiNumbers::Whole(user()->myRace->theSouCur_Area->Area_So1));
    }
}

// The red edge tints the world, not the instruments: every panel of the canvas, the cards and
// fire buttons included, is drawn over it, however often the car is hit; then it fades. While
// the big map covers the screen, the edge is drawn over the map instead.
TEST_F(UnitCards, AHitOnTheCarFlashesTheRedEdgeBeneathThePanels) {
    open(1);
    eng::GameObject* canvas = &ui()->gameObject();
    auto edge = [&] { return canvas->findChild(ih::Mbv_Ui_HitEdge::kName); };
    auto hit = [&] {
        ih::AppCore::thePC_Units->DamageUnit(nullptr, car(), nullptr, 10);
        EXPECT_NE(edge(), nullptr);
        EXPECT_TRUE(edge()->activeSelf());
        EXPECT_GT(canvas->childCount(), 1u);
    };
    for (int n = 0; n < 2; ++n) {
        hit();
        EXPECT_EQ(canvas->child(0), edge()) << "hit " << n;
        run(0.1f);
    }
    EXPECT_GT(edge()->getComponent<eng::Image>()->color.a, 0.0f);
    run(ih::Mbv_Ui_HitEdge::kFadeSeconds + 0.1f);
    EXPECT_FALSE(edge()->activeSelf());

    ui()->Click_MiniMap();
    hit();
    EXPECT_EQ(canvas->child(canvas->childCount() - 1), edge());
    ui()->Click_MiniMap();
    hit();
    EXPECT_EQ(canvas->child(0), edge());
}

}  // namespace
}  // namespace gametest
