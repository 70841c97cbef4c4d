set(IH_FILES SoundStatus.cpp BhpWheel.cpp MbvUnit.cpp MbvVehicle.cpp MbvTurret.cpp
    MbvPropeller.cpp MbvWheel.cpp UnitLook.cpp UnitModels.cpp PrsCore_Units.cpp
    PrsCore_UnitsFactories.cpp PrsCore_UnitsAssembly.cpp)
