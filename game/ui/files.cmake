set(IH_FILES PrsCore_Ui.cpp MbvUi_ScnArea.cpp UiScnAreaLayout.cpp Mbv_Ui_Helm.cpp
    MbvCamera_ScnArea.cpp MiniMapLayout.cpp Mbv_Ui_MiniMap.cpp Mbv_Ui_MiniMapLayers.cpp
    Mbv_Ui_MiniMapIndicators.cpp Mbv_Ui_MiniMapItem.cpp Mbv_Ui_MiniMapPortalInfo.cpp
    Mbv_Ui_MiniMapReqion.cpp)
