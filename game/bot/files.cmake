set(IH_FILES BotSenses.cpp BotPointer.cpp BotHelm.cpp BotGunner.cpp BotShopping.cpp BotDialogs.cpp
    BotBrain.cpp BotRecord.cpp BotDriver.cpp)
