set(IH_FILES BotSenses.cpp BotNav.cpp BotPointer.cpp BotHelm.cpp BotGunner.cpp BotShopping.cpp BotDialogs.cpp
    BotProgress.cpp BotBrain.cpp BotRecord.cpp BotDriver.cpp)
