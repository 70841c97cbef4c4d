set(IH_FILES PrsCore_Ui.cpp MbvUi_ScnArea.cpp UiScnAreaLayout.cpp Mbv_Ui_Helm.cpp
    MbvCamera_ScnArea.cpp Mbv_Ui_Price.cpp Mbv_Ui_PriceItem.cpp Mbv_Ui_FightResult.cpp
    Mbv_Ui_FightResultButton.cpp Mbv_Ui_DistrictInfo.cpp)
