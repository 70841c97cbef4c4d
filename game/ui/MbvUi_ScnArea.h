#pragma once
// Root of the area interface, on the canvas "cvsUi". At scene start it creates every panel of
// the area interface in a fixed order (later panels draw over earlier ones), wires the three
// always-visible buttons (minimap, market, menu) and offers the dimming background and the
// factories for unit info panels and flying earned-value labels.

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
}

namespace ih {

class Mbv_Ui_PlayerConsole;
class Mbv_Ui_PlayerPrice;
class Mbv_Ui_FightResult;
class Mbv_Ui_GoalCard;
class Mbv_Ui_GoalInfo;
class Mbv_Ui_MiniMap;
class Mbv_Ui_UnitInfo;
class Mbv_Ui_Market;
class Mbv_Ui_MatchStarter;
class Mbv_Ui_MatchNotifier;
class Mbv_Ui_DistrictInfo;
class Mbv_Ui_Portal;
class Mbv_Ui_MenuMain;
class Mbv_Ui_LogMenu;
class Mbv_Ui_QualityInfo;
class Mbv_Ui_Log_MyCar;
class Mbv_Ui_Log_Vehicle;
class Mbv_Ui_TestAds;
class Mbv_Ui_SceneInfo;
class Mbv_Ui_Helm;
class Mbv_Ui_Settings;
class Mbv_Ui_MenuNavigator;
class Mbv_Ui_SparkleEarnValue;
class UiAreaEvents;

class MbvUi_ScnArea : public eng::Component {
  public:
    MbvUi_ScnArea();
    ~MbvUi_ScnArea() override;

    // Builds the interface.
    void InitComp();
    // The player's price panel shows the current area amounts of that race.
    void RefreshPlayerPrice(int prmRaceId);
    // The small minimap's ConfigComp, then the big minimap's (after every service's reset).
    void ConfigMiniMaps();
    // The goal card, the first time the district is opened (after every service's reset, so
    // that it counts the deciding units).
    void ShowGoalCard();
    // The small minimap's Refresh_MiniMap, then the big minimap's.
    void Refresh_MiniMaps();

    void ShowBackGroundDef();
    void HideBackGroundDef();
    void Click_MiniMap();
    // Closes the big minimap when it is open (Escape, the gamepad's B); false when it was not.
    bool Close_MiniMap_Big();
    void Click_Market();
    void Click_MenuMain();
    // Every text that shows a sentence follows the player's language again (after a change).
    void RefreshLanguage();
    // Fires the console's fire button of this number (1 to 5), as the keys do.
    virtual void FireAmmo_PlayerFire(int prmFireIndex);
    // The fire button of this number is held down (its key held after the press).
    void HoldAmmo_PlayerFire(int prmFireIndex);
    // The market is open.
    bool isMarketShown() const;

    Mbv_Ui_UnitInfo* Add_UnitInfo(eng::GameObject* goParent, const std::string& prmName,
                                  float prmPosX);
    Mbv_Ui_SparkleEarnValue* Add_SparkleEarnValue(eng::GameObject* goParent, float prmScale,
                                                  int prmSparkleEarnValueType, int prmDetailType,
                                                  int prmValue, glm::vec2 prmPos, float prmTargetX,
                                                  float prmTargetY, float prmSpdMove);
    // A panel created by InitComp, by name (nullptr when there is none).
    eng::GameObject* Get_Panel(const std::string& prmName) const;

    glm::vec2 ccvRefRes{1280.0f, 720.0f};
    eng::Weak<eng::GameObject> pnlBackGroundDef;
    eng::Weak<Mbv_Ui_PlayerConsole> scr_Ui_PlayerConsole;
    eng::Weak<Mbv_Ui_PlayerPrice> scr_Ui_PlayerPrice;
    eng::Weak<Mbv_Ui_FightResult> scr_Ui_FightResult;
    eng::Weak<Mbv_Ui_GoalInfo> scr_Ui_GoalInfo;
    eng::Weak<Mbv_Ui_GoalCard> scr_Ui_GoalCard;
    eng::Weak<Mbv_Ui_MiniMap> scr_Ui_MiniMap_Small, scr_Ui_MiniMap_Big;
    eng::Weak<Mbv_Ui_UnitInfo> scr_Ui_UnitInfo_My, scr_Ui_UnitInfo_Enemy;
    eng::Weak<Mbv_Ui_Market> scr_Ui_Market;
    eng::Weak<Mbv_Ui_MatchStarter> scr_Ui_MatchStarter;
    eng::Weak<Mbv_Ui_MatchNotifier> scr_Ui_MatchNotifier;
    eng::Weak<Mbv_Ui_DistrictInfo> scr_Ui_DistrictInfo;
    eng::Weak<Mbv_Ui_Portal> scr_Ui_Portal;
    eng::Weak<Mbv_Ui_MenuMain> scr_Ui_MenuMain;
    eng::Weak<Mbv_Ui_LogMenu> scr_Ui_LogMenu;
    eng::Weak<Mbv_Ui_QualityInfo> scr_Ui_QualityInfo;
    eng::Weak<Mbv_Ui_Log_MyCar> scr_Ui_Log_MyCar;
    eng::Weak<Mbv_Ui_Log_Vehicle> scr_Ui_Log_Vehicle;
    eng::Weak<Mbv_Ui_TestAds> scr_Ui_TestAds;
    eng::Weak<Mbv_Ui_SceneInfo> scr_Ui_SceneInfo;
    eng::Weak<Mbv_Ui_Helm> scr_Ui_Helm;
    eng::Weak<Mbv_Ui_Settings> scr_Ui_Settings;
    eng::Weak<Mbv_Ui_MenuNavigator> scr_Ui_MenuNavigator;
    eng::Weak<eng::Button> btnMenuMain, btnMarket, btnMiniMap;

  private:
    // The scene's canvas and its background panel, made here when the scene lacks them.
    void EnsureCanvas();
    // Components of the panels that have them so far.
    void AttachPanel(const std::string& prmName, eng::GameObject* goPanel);
    void Gen_Buttons();
    // The district's test values (TestBehavVal::ccvIsUiVisible) may hide the whole interface;
    // the camera and the keyboard still work.
    bool IsUiVisible() const;

    std::map<std::string, eng::Weak<eng::GameObject>, std::less<>> dictPanels;
    // What happens in the area reaches the panels through it, while the root lives.
    std::unique_ptr<UiAreaEvents> theAreaEvents;
};

}  // namespace ih
