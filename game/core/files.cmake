set(IH_FILES AppCore.cpp TimeOrganizer.cpp PrsCore_GamePauser.cpp PrsCore_ScnMain.cpp
    PrsCore_ScnArea.cpp MbvBaseScene.cpp MbvCore_ScnMain.cpp MbvCore_ScnArea.cpp
    MbvGeneral.cpp User.cpp GameScenes.cpp
    MbvObjectGenerator.cpp LowPolyBase.cpp AreaEvents.cpp PlayerAmmo.cpp PlayerHelm.cpp GameQuit.cpp)
