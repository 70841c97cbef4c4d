set(IH_FILES PrsCore_Ui.cpp MbvUi_ScnArea.cpp UiScnAreaLayout.cpp Mbv_Ui_Helm.cpp
    MbvCamera_ScnArea.cpp MbvAimGuide.cpp Mbv_Ui_Price.cpp Mbv_Ui_PriceItem.cpp UiDialogFrame.cpp
    Mbv_Ui_Portal.cpp Mbv_Ui_PortalItem.cpp MiniMapLayout.cpp Mbv_Ui_MiniMap.cpp
    Mbv_Ui_MiniMapLayers.cpp Mbv_Ui_MiniMapIndicators.cpp Mbv_Ui_MiniMapView.cpp MiniMapLabelPlacer.cpp Mbv_Ui_MiniMapItem.cpp
    Mbv_Ui_MiniMapPortalInfo.cpp Mbv_Ui_MiniMapReqion.cpp Mbv_Ui_PlayerConsole.cpp
    Mbv_Ui_PlayerFire.cpp Mbv_Ui_UnitInfo.cpp Mbv_Ui_UnitValue.cpp Mbv_Ui_PlayerPrice.cpp
    Mbv_Ui_PlayerPriceItem.cpp Mbv_Ui_SparkleEarnValue.cpp Mbv_Ui_Market.cpp
    Mbv_Ui_MarketItem.cpp Mbv_Ui_FightResult.cpp Mbv_Ui_FightResultButton.cpp
    Mbv_Ui_DistrictInfo.cpp Mbv_Ui_MatchNotifier.cpp Mbv_Ui_MatchStarter.cpp Mbv_Ui_HitEdge.cpp
    Mbv_Ui_LangText.cpp Mbv_Ui_MenuBase.cpp Mbv_Ui_MenuMain.cpp Mbv_Ui_LogMenu.cpp
    Mbv_Ui_TestAds.cpp Mbv_Ui_QualityInfo.cpp Mbv_Ui_SceneInfo.cpp Mbv_Ui_Log_MyCar.cpp
    Mbv_Ui_Log_Vehicle.cpp Mbv_Ui_Settings.cpp Mbv_Ui_MenuNavigator.cpp UiDiagKit.cpp
    Mbv_Ui_ScreenDimmer.cpp UiNumbers.cpp
    Mbv_Ui_DialogFit.cpp UiAreaEvents.cpp Mbv_Ui_GoalInfo.cpp Mbv_Ui_GoalCard.cpp
    Mbv_Ui_HitValue.cpp Mbv_Ui_PhoneLayout.cpp)
