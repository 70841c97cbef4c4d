set(IH_FILES SoundStatus.cpp BhpWheel.cpp MbvUnit.cpp MbvVehicle.cpp MbvTurret.cpp
    MbvPropeller.cpp MbvWheel.cpp UnitLook.cpp UnitModels.cpp PrsCore_Units.cpp
    PrsCore_UnitsFactories.cpp PrsCore_UnitsAssembly.cpp PrsCore_UnitsDamage.cpp MbvAmmo.cpp
    MbvAmmoEffect.cpp MbvExplosion.cpp PrsCore_Ammos.cpp PrsCore_Explosion.cpp)
