set(IH_FILES Race.cpp PrsCore_Races.cpp PrsCore_Ai.cpp PrsCore_RacesMissions.cpp PrsCore_RacesGoal.cpp)
