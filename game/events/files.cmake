set(IH_FILES PrsCore_Revive.cpp PrsCore_Patrol.cpp PrsCore_Portal.cpp PrsCore_Advisor.cpp
    MbvAdvisor.cpp PrsCore_AdvisorGoal.cpp MbvGoalMarker.cpp MatchEnergy.cpp PrsCore_MatchEnergy.cpp GiftEvent.cpp PrsCore_GiftEvents.cpp)
