#pragma once
// An area scene with just its interface and camera rig: the core object (never started), the
// canvas "cvsUi" with the interface root, the rig "goCamera" with "Main Camera", and the player
// record. Frames are stepped by hand.

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_Helm.h"
#include "game/ui/Mbv_Ui_MenuNavigator.h"
#include "game/ui/PrsCore_Ui.h"
#include "tests/game_test.h"

namespace uitest {

// A stand-in device: a phone or a desktop with a given screen.
class TestDevice : public eng::DesktopDevice {
  public:
    explicit TestDevice(std::string platform) : platform_(std::move(platform)) {}
    std::string platformName() const override { return platform_; }

  private:
    std::string platform_;
};

// Records which fire buttons the keys fired.
class RecordingUi : public ih::MbvUi_ScnArea {
  public:
    void FireAmmo_PlayerFire(int prmFireIndex) override { fired.push_back(prmFireIndex); }
    std::vector<int> fired;
};

class AreaUiFixture : public ihtest::GameTest {
  protected:
    void SetUp() override { build("LinuxPlayer"); }
    void TearDown() override {
        GameTest::TearDown();
        eng::setDevice(std::make_unique<eng::DesktopDevice>());
    }
    // Builds the area on a fresh engine and core; tests call it again for another platform or
    // screen size.
    void build(const std::string& platform, int w = 1280, int h = 720) {
        auto d = std::make_unique<TestDevice>(platform);
        d->setScreenSize(w, h);
        eng::setDevice(std::move(d));
        GameTest::SetUp();
        ih::AppCore::thePC_Ui->InitComp();
        ih::AppCore::thePC_Lang->InitComp();
        ih::AppCore::theUser = user.get();
        ih::AppCore::ccvSceneType = ih::SceneType::AREA;
        eng::Scene& s = eng::currentScene();
        area = s.createObject("goCore")->addComponent<ih::MbvCore_ScnArea>();
        ih::AppCore::crArea = area;
        BeforeUi();
        ui = s.createObject("cvsUi")->addComponent<RecordingUi>();
        eng::GameObject* rig = s.createObject("goCamera");
        s.createObject("Main Camera", rig);
        cam = rig->addComponent<ih::MbvCamera_ScnArea>();
        area->theUi = ui;
        area->theCamera = cam;
        ui->InitComp();
        cam->InitComp();
        helm = ui->scr_Ui_Helm.get();
        ASSERT_NE(helm, nullptr);
    }
    // Runs before the interface is built (a district for the minimaps, say).
    virtual void BeforeUi() {}
    // One frame: input fed by `feed`, pointer events, the player's helm, then the camera rig's
    // and the on-screen helm's steps.
    template <class Feed>
    void frame(Feed&& feed, float dt = 1.0f / 60.0f) {
        eng::input().beginFrame();
        feed(eng::input());
        eng::time().beginFrame(dt);
        eng::ui().processPointers(eng::currentScene(), eng::input());
        area->thePlayerHelm.Frame(eng::input(), eng::time().deltaTime());
        cam->update();
        if (helm) helm->update();
        if (auto* nav = ui->scr_Ui_MenuNavigator.get()) nav->update();
    }
    void frame() {
        frame([](eng::Input&) {});
    }

    std::unique_ptr<ih::User> user = std::make_unique<ih::User>(2);
    ih::MbvCore_ScnArea* area = nullptr;
    RecordingUi* ui = nullptr;
    ih::MbvCamera_ScnArea* cam = nullptr;
    ih::Mbv_Ui_Helm* helm = nullptr;
    // The player's helm of the area.
    const ih::PlayerHelm& playerHelm() const { return area->thePlayerHelm; }
};

}  // namespace uitest
