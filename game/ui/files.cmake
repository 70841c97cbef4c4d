set(IH_FILES PrsCore_Ui.cpp MbvUi_ScnArea.cpp UiScnAreaLayout.cpp Mbv_Ui_Helm.cpp
    MbvCamera_ScnArea.cpp UiDialogFrame.cpp Mbv_Ui_Portal.cpp Mbv_Ui_PortalItem.cpp)
