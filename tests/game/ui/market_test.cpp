// The market in a running district: opening pauses the game under the dialog's name; an offer
// the player can afford spends its price, takes effect, is in the save and closes the market;
// one that cannot be afforded, or missiles that would not all fit, is pale, cannot be pressed
// and changes nothing; what the player
// holds carries into a resumed area and into the next district.

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnMain.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "game/ui/Mbv_Ui_MarketItem.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"
#include "game/ui/Mbv_Ui_PlayerPrice.h"
#include "game/ui/Mbv_Ui_PlayerPriceItem.h"
#include "tests/game/ui/GameFixture.h"

namespace gametest {
namespace {

using ih::AmmoKind;
using ih::MarketItemType;
using ih::PlayerAmmoStatus;
using ih::Price;

class MarketTest : public GameFixture {
  protected:
    static ih::Mbv_Ui_Market* market() { return ui()->scr_Ui_Market.get(); }
    static Price& amounts() { return *user()->myRace->theSouCur_Area; }
    static void setAmounts(int a, int b, int c) {
        amounts().Fill_Area(a, b, c);
        ui()->RefreshPlayerPrice(user()->RaceId);
    }
    static std::string shownAmount(int prmPriceKind) {
        return ui()->scr_Ui_PlayerPrice->Get_PlayerPriceItem(prmPriceKind)->txtValue->text;
    }
    static bool paused() { return ih::AppCore::thePC_GamePauser->IsGamePaused(); }
};

TEST_F(MarketTest, AnAffordablePurchaseSpendsTakesEffectIsSavedAndCloses) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 20, 3, 4, 4));
    ih::MbvVehicle* v = car();
    ih::AppCore::thePC_ScnArea->RefreshPlayerStrenght(3000);
    ih::AppCore::thePC_ScnArea->RefreshPlayerHealth(1200);

    struct Case {
        int type, item, quantity;
        Price start;
        // After the purchase.
        int missile01, missile02, strength, health;
        bool spends;
    };
    const Case cases[] = {
        // 10 on top of 20 fit under the cap of 35.
        {MarketItemType::AMMO, AmmoKind::MISSILE_01, 10, Price().Fill_Area(500, 5, 5), 30, 3, 3000,
         1200, true},
        {MarketItemType::AMMO, AmmoKind::MISSILE_02, 5, Price().Fill_Area(500, 5, 5), 30, 8, 3000,
         1200, true},
        // A shield raises strength, the maximum and the health to the new strength.
        {MarketItemType::STRENGTH, 0, 1000, Price().Fill_Area(500, 5, 5), 30, 8, 4000, 4000, true},
        // A repair at full health costs nothing, but saves and closes all the same.
        {MarketItemType::MAINTENANCE, 0, 500, Price().Fill_Area(500, 5, 5), 30, 8, 4000, 4000,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.quantity);
        setAmounts(c.start.Area_So1, c.start.Area_So2, c.start.Area_So3);
        ui()->Click_Market();
        ASSERT_TRUE(market()->isShown());
        EXPECT_TRUE(paused());
        EXPECT_EQ(eng::time().timeScale(), 0.0f);
        ih::Mbv_Ui_MarketItem* item = market()->Get_MarketItem(c.type, c.item, c.quantity);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->btnPurchase->gameObject().activeSelf());
        const int saves = ih::AppCore::thePC_ScnArea->ccvSaveCount;

        item->btnPurchase->click();

        Price want = c.start;
        if (c.spends) {
            const Price cost = ih::Lib_Amounts::Get_PricePurchase(c.type, c.item, c.quantity);
            want.Fill_Area(want.Area_So1 - cost.Area_So1, want.Area_So2 - cost.Area_So2,
                           want.Area_So3 - cost.Area_So3);
        }
        EXPECT_EQ(amounts(), want);
        EXPECT_EQ(shownAmount(ih::PriceKind::Area_So01), std::to_string(want.Area_So1));
        EXPECT_EQ(console()->Get_PlayerFire(2)->ccvCount, c.missile01);
        EXPECT_EQ(console()->Get_PlayerFire(3)->ccvCount, c.missile02);
        EXPECT_EQ(user()->ccvPlayerStrength, c.strength);
        EXPECT_EQ(v->ccvHealthMax, c.strength);
        EXPECT_EQ(v->ccvHealth, c.health);
        // Saved at once, with the new counts, strength and amounts.
        EXPECT_EQ(ih::AppCore::thePC_ScnArea->ccvSaveCount, saves + 1);
        EXPECT_EQ(pref("LAVPlayerAmmoStatus"),
                  "-1;" + std::to_string(c.missile01) + ";" + std::to_string(c.missile02) + ";4;4");
        EXPECT_EQ(pref("LAVPlayerStrength"), std::to_string(c.strength));
        EXPECT_EQ(pref("LAVMyPriceCur"), "0_0_0_" + std::to_string(want.Area_So1) + "_" +
                                             std::to_string(want.Area_So2) + "_" +
                                             std::to_string(want.Area_So3));
        EXPECT_FALSE(market()->isShown());
        EXPECT_FALSE(paused());
    }
    // A repair of a damaged vehicle is capped at the maximum and paid in full.
    ih::AppCore::thePC_ScnArea->RefreshPlayerHealth(3800);
    setAmounts(100, 0, 0);
    ui()->Click_Market();
    market()->Get_MarketItem(MarketItemType::MAINTENANCE, 0, 500)->btnPurchase->click();
    EXPECT_EQ(v->ccvHealth, 4000);
    EXPECT_EQ(amounts(), Price().Fill_Area(0, 0, 0));
}

// Missiles that would not all fit on their fire button are not sold: the offer is pale and
// cannot be pressed, so the amounts are never taken for missiles the button throws away.
TEST_F(MarketTest, MissilesThatDoNotAllFitAreNotOffered) {
    open(1);
    ih::AppCore::thePC_ScnArea->RefreshPlayerStrenght(3000);
    ih::AppCore::thePC_ScnArea->RefreshPlayerHealth(3000);
    struct Case {
        int missile01, missile02;  // held (caps 35 and 12)
        int item, quantity;
        bool offered;
    };
    for (const Case& c :
         {Case{34, 0, AmmoKind::MISSILE_01, 10, false},
          Case{20, 0, AmmoKind::MISSILE_01, 30, false}, Case{25, 0, AmmoKind::MISSILE_01, 10, true},
          Case{5, 0, AmmoKind::MISSILE_01, 30, true}, Case{35, 0, AmmoKind::MISSILE_01, 10, false},
          Case{0, 3, AmmoKind::MISSILE_02, 10, false},
          Case{0, 2, AmmoKind::MISSILE_02, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.missile01) + "+" + std::to_string(c.missile02) + " buying " +
                     std::to_string(c.quantity) + " of " + std::to_string(c.item));
        console()->InitCounts(PlayerAmmoStatus(-1, c.missile01, c.missile02, 0, 0));
        setAmounts(500, 5, 5);
        ui()->Click_Market();
        ASSERT_TRUE(market()->isShown());
        ih::Mbv_Ui_MarketItem* item =
            market()->Get_MarketItem(MarketItemType::AMMO, c.item, c.quantity);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->btnPurchase->gameObject().activeSelf(), c.offered);
        EXPECT_FLOAT_EQ(item->imgIcon->color.a, c.offered ? 1.0f : 0.3f);
        EXPECT_EQ(item->Click_Purchase(), c.offered);
        const int held = c.item == AmmoKind::MISSILE_01 ? c.missile01 : c.missile02;
        const int button = c.item == AmmoKind::MISSILE_01 ? 2 : 3;
        EXPECT_EQ(console()->Get_PlayerFire(button)->ccvCount,
                  c.offered ? held + c.quantity : held);
        Price want = Price().Fill_Area(500, 5, 5);
        if (c.offered) {
            const Price cost =
                ih::Lib_Amounts::Get_PricePurchase(MarketItemType::AMMO, c.item, c.quantity);
            want.Fill_Area(500 - cost.Area_So1, 5 - cost.Area_So2, 5 - cost.Area_So3);
        }
        EXPECT_EQ(amounts(), want);
        if (market()->isShown()) market()->btnClose->click();
    }
}

TEST_F(MarketTest, AnOfferThatCannotBeAffordedIsPaleAndChangesNothing) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 5, 0, 0, 0));
    setAmounts(100, 0, 0);  // 20 missiles cost 150
    ui()->Click_Market();
    ih::Mbv_Ui_MarketItem* dear =
        market()->Get_MarketItem(MarketItemType::AMMO, AmmoKind::MISSILE_01, 20);
    ih::Mbv_Ui_MarketItem* cheap =
        market()->Get_MarketItem(MarketItemType::AMMO, AmmoKind::MISSILE_01, 10);
    EXPECT_FALSE(dear->btnPurchase->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(dear->imgIcon->color.a, 0.3f);
    EXPECT_TRUE(cheap->btnPurchase->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(cheap->imgIcon->color.a, 1.0f);
    // The names follow a language switch while the market stays built.
    EXPECT_EQ(cheap->txtItemName->text, "Mad-10 Missile");
    ih::AppCore::theUser->LangTypeId = ih::LangType::TURKISH;
    ih::Mbv_Ui_LangText::RefreshAll(market()->gameObject());
    EXPECT_EQ(cheap->txtItemName->text, "Mad-10 F\xC3\xBCze");
    ih::AppCore::theUser->LangTypeId = ih::LangType::ENGLISH;
    const int saves = ih::AppCore::thePC_ScnArea->ccvSaveCount;

    EXPECT_FALSE(dear->Click_Purchase());
    EXPECT_EQ(amounts(), Price().Fill_Area(100, 0, 0));
    EXPECT_EQ(console()->Get_PlayerFire(2)->ccvCount, 5);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->ccvSaveCount, saves);
    EXPECT_TRUE(market()->isShown());
    EXPECT_TRUE(paused());

    // Without a live vehicle nothing can be bought either.
    car()->ccvHealth = 0;
    EXPECT_FALSE(cheap->Click_Purchase());
    EXPECT_EQ(amounts(), Price().Fill_Area(100, 0, 0));

    // The close button closes it without effect, and the game runs again.
    market()->btnClose->click();
    EXPECT_FALSE(market()->isShown());
    EXPECT_FALSE(paused());
    EXPECT_EQ(amounts(), Price().Fill_Area(100, 0, 0));
}

TEST_F(MarketTest, CountsStrengthAndAmountsCarryIntoAResumedAreaAndTheNextDistrict) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 15, 3, 2, 5));
    ih::AppCore::thePC_ScnArea->RefreshPlayerStrenght(4500);
    setAmounts(250, 3, 1);
    ih::AppCore::thePC_ScnArea->SaveArea_For_NotFinished();

    // The same district resumed from the save.
    ih::AppCore::thePC_ScnMain->OpenMain();
    for (int n = 0; n < 30 && ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs == false; ++n)
        frames.runFrame(kDt);
    ASSERT_TRUE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);
    runUntilArea(1);
    EXPECT_EQ(console()->Get_PlayerAmmoStatus(), PlayerAmmoStatus(-1, 15, 3, 2, 5));
    EXPECT_EQ(console()->Get_PlayerFire(2)->txtCount->text, "15");
    EXPECT_TRUE(console()->Get_PlayerFire(4)->gameObject().activeSelf());
    EXPECT_EQ(user()->ccvPlayerStrength, 4500);
    EXPECT_EQ(amounts(), Price().Fill_Area(250, 3, 1));

    // Shots after the last auto-save, then the district is won.
    console()->Get_PlayerFire(2)->Count_Shot();
    setAmounts(300, 3, 1);
    ih::Race* enemy = ih::AppCore::thePC_Races->get_Race_By_RaceId(1);
    ASSERT_NE(enemy, nullptr);
    ih::AppCore::thePC_ScnArea->FinishFight(enemy);
    EXPECT_EQ(pref("LAVPlayerAmmoStatus"), "-1;14;3;2;5");

    ih::AppCore::thePC_ScnMain->OpenMain();
    runUntilArea(2);
    EXPECT_FALSE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);
    EXPECT_EQ(console()->Get_PlayerAmmoStatus(), PlayerAmmoStatus(-1, 14, 3, 2, 5));
    EXPECT_EQ(user()->ccvPlayerStrength, 4500);
    EXPECT_EQ(car()->ccvHealthMax, 4500);
    EXPECT_EQ(car()->ccvHealth, 4500);
    EXPECT_EQ(amounts(), Price().Fill_Area(300, 3, 1));
    EXPECT_EQ(shownAmount(ih::PriceKind::Area_So01), "300");
}

}  // namespace
}  // namespace gametest
