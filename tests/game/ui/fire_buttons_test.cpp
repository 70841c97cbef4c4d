// The console's fire buttons in a running district: a count goes down by one per shot while the
// gun keeps its 0.3 s interval, an empty button fires nothing, the laser never counts down, the
// howitzers place and launch their missiles from buttons 4 and 5 and their buttons go when
// empty, and the console's counts appear on the summary's ammunition field order.

#include <vector>

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvGun.h"
#include "tests/game/ui/GameFixture.h"
#include "tests/game/units/ShotRecorder.h"

namespace gametest {
namespace {

using ih::AmmoKind;
using ih::Mbv_Ui_PlayerFire;
using ih::MbvGun;
using ih::PlayerAmmoStatus;

class FireButtons : public GameFixture {
  protected:
    int shotsOf(int prmAmmoKind) const { return shots.of(prmAmmoKind); }
    Mbv_Ui_PlayerFire* button(int i) { return console()->Get_PlayerFire(i); }
    // The colours of the gun's cover plates, which show on the car whether it is empty.
    static std::vector<glm::vec4> coverColours(const MbvGun& gun) {
        std::vector<eng::MeshRenderer*> renderers;
        gun.gameObject().getComponentsInChildren(renderers);
        std::vector<glm::vec4> out;
        for (eng::MeshRenderer* r : renderers)
            for (const auto& m : r->materials())
                if (m && m->name().rfind("mtCover1 (Instance)", 0) == 0) out.push_back(m->color());
        return out;
    }
    unittest::ShotRecorder shots;
};

TEST_F(FireButtons, ACountGoesDownOnePerShotAndAnEmptyButtonFiresNothing) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 2, 0, 0, 0));
    run(1.0f);
    Mbv_Ui_PlayerFire* missile = button(2);
    ASSERT_NE(missile->scrGun.get(), nullptr);
    EXPECT_EQ(missile->scrGun->ccvPlayerFireSlot, missile->ccvSlot);

    EXPECT_TRUE(missile->FireAmmo());  // fires at once
    EXPECT_EQ(shotsOf(AmmoKind::MISSILE_01), 1);
    EXPECT_EQ(missile->ccvCount, 1);
    // A second press within 0.3 s waits for the interval: not counted until it fires.
    missile->FireAmmo();
    EXPECT_EQ(shotsOf(AmmoKind::MISSILE_01), 1);
    EXPECT_EQ(missile->ccvCount, 1);
    run(0.4f);
    EXPECT_EQ(shotsOf(AmmoKind::MISSILE_01), 2);
    EXPECT_EQ(missile->ccvCount, 0);
    EXPECT_EQ(missile->txtCount->text, "0");
    EXPECT_FALSE(missile->scrGun->CheckPlayerMisisleCount());
    EXPECT_FLOAT_EQ(missile->imgIcon->color.a, 0.5f);
    const std::vector<glm::vec4> covers = coverColours(*missile->scrGun);
    ASSERT_FALSE(covers.empty());
    for (const glm::vec4& c : covers) EXPECT_EQ(c, ih::Lib_Tools::GetColorFromHtml("#BC3406"));

    // Empty: neither the button nor a held key fires, however long one waits.
    EXPECT_FALSE(missile->FireAmmo());
    ui()->FireAmmo_PlayerFire(2);
    run(1.0f);
    EXPECT_EQ(shotsOf(AmmoKind::MISSILE_01), 2);
    EXPECT_EQ(missile->ccvCount, 0);
    EXPECT_TRUE(missile->gameObject().activeSelf());  // the first three buttons stay

    // The laser is unlimited and never counts down.
    Mbv_Ui_PlayerFire* laser = button(1);
    for (int i = 0; i < 3; ++i) {
        laser->Click_Comp();
        run(0.35f);
    }
    EXPECT_EQ(shotsOf(AmmoKind::LASER_01), 3);
    EXPECT_EQ(laser->ccvCount, -1);
    EXPECT_EQ(laser->txtCount->text, "∞");

    // A purchase or a gift refills the button and it fires again.
    console()->AddToCount(AmmoKind::MISSILE_01, 50);
    EXPECT_EQ(missile->ccvCount, 35);  // the cap
    for (const glm::vec4& c : coverColours(*missile->scrGun))
        EXPECT_EQ(c, ih::Lib_Tools::GetColorFromHtml("#656565"));
    EXPECT_TRUE(missile->FireAmmo());
    EXPECT_EQ(shotsOf(AmmoKind::MISSILE_01), 3);
    EXPECT_EQ(missile->ccvCount, 34);
}

// A held key or a held fire button fires again at the gun's 0.3 s interval; a tap fires once,
// however long one waits after it.
TEST_F(FireButtons, AHoldFiresAtTheGunsIntervalAndATapFiresOnce) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 30, 0, 0, 0));
    run(1.0f);
    eng::Button* btn = button(2)->btnFire.get();
    ASSERT_NE(btn, nullptr);
    const struct {
        const char* how;
        bool isKey;
        float hold;
        int minShots, maxShots;
    } cases[] = {
        {"key held 1 s", true, 1.0f, 3, 4},
        {"key tapped", true, 0.0f, 1, 1},
        {"button held 1 s", false, 1.0f, 3, 4},
        {"button tapped", false, 0.0f, 1, 1},
    };
    for (const auto& c : cases) {
        shots.clear();
        if (c.isKey) {
            eng::input().setKey(eng::Key::J, true);
            run(c.hold + kDt);
            eng::input().setKey(eng::Key::J, false);
        } else {
            btn->onPointerEvent(eng::PointerEventKind::Down, {});
            run(c.hold);
            btn->onPointerEvent(eng::PointerEventKind::Up, {});
            btn->onPointerEvent(eng::PointerEventKind::Click, {});
        }
        run(1.0f);
        EXPECT_GE(shotsOf(AmmoKind::MISSILE_01), c.minShots) << c.how;
        EXPECT_LE(shotsOf(AmmoKind::MISSILE_01), c.maxShots) << c.how;
    }
}

TEST_F(FireButtons, TheHowitzersPlaceAndLaunchTheirMissilesFromButtonsFourAndFive) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 0, 0, 0, 0));
    // Empty howitzer buttons are hidden, and their guns place nothing.
    EXPECT_FALSE(button(4)->gameObject().activeSelf());
    EXPECT_FALSE(button(5)->gameObject().activeSelf());
    run(3.0f);
    for (int i : {4, 5}) EXPECT_FALSE(button(i)->scrGun->bhpPlaceMissile.scrAmmo) << i;

    // A gift of one each: the buttons come back, and the guns place their missiles.
    console()->AddToCount(AmmoKind::MISSILE_04, 1);
    console()->AddToCount(AmmoKind::MISSILE_05, 1);
    for (int i : {4, 5}) EXPECT_TRUE(button(i)->gameObject().activeSelf()) << i;
    run(2.5f);
    struct Case {
        int button;
        int ammoKind;
        int key;  // the fire index a key sends
    };
    for (const Case& c : {Case{4, AmmoKind::MISSILE_04, 4}, Case{5, AmmoKind::MISSILE_05, 5}}) {
        Mbv_Ui_PlayerFire* b = button(c.button);
        MbvGun* gun = b->scrGun.get();
        ASSERT_NE(gun, nullptr) << c.button;
        EXPECT_EQ(gun->ccvAmmoKindId, c.ammoKind);
        ih::MbvAmmo* placed = gun->bhpPlaceMissile.scrAmmo.get();
        ASSERT_NE(placed, nullptr) << c.button;
        EXPECT_EQ(placed->gameObject().parent(), &gun->gameObject());
        EXPECT_FALSE(placed->isFired);

        ui()->FireAmmo_PlayerFire(c.key);  // as the key U or I does
        EXPECT_EQ(shotsOf(c.ammoKind), 1) << c.button;
        EXPECT_TRUE(placed->isFired);
        EXPECT_EQ(placed->gameObject().parent(), nullptr);
        EXPECT_FALSE(gun->bhpPlaceMissile.scrAmmo);
        // The last one gone: the button hides and the gun places no other.
        EXPECT_EQ(b->ccvCount, 0);
        EXPECT_FALSE(b->gameObject().activeSelf());
    }
    run(3.0f);
    for (int i : {4, 5}) EXPECT_FALSE(button(i)->scrGun->bhpPlaceMissile.scrAmmo) << i;
}

TEST_F(FireButtons, NothingFiresWhileTheMarketHoldsTheGame) {
    open(1);
    console()->InitCounts(PlayerAmmoStatus(-1, 5, 0, 0, 0));
    run(0.5f);
    ui()->Click_Market();
    EXPECT_EQ(eng::time().timeScale(), 0.0f);
    for (int i = 1; i <= 5; ++i) ui()->FireAmmo_PlayerFire(i);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(button(2)->ccvCount, 5);
}

}  // namespace
}  // namespace gametest
