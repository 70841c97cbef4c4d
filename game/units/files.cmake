# UnitModels.cpp, the model table, is built apart as the data library game_unit_models
# (game/CMakeLists.txt).
set(IH_FILES SoundStatus.cpp BhpWheel.cpp MbvUnit.cpp MbvVehicle.cpp MbvVehicleTargeting.cpp
    MbvTurret.cpp MbvGun.cpp MbvGun_Links.cpp AimAssist.cpp MbvPropeller.cpp MbvWheel.cpp UnitLook.cpp
    PrsCore_Units.cpp PrsCore_UnitsFactories.cpp PrsCore_UnitsAssembly.cpp
    PrsCore_UnitsTargeting.cpp PrsCore_UnitsDamage.cpp MbvAmmo.cpp MbvAmmoEffect.cpp
    MbvExplosion.cpp PrsCore_Ammos.cpp PrsCore_Explosion.cpp BhpEnergy.cpp MbvBuilding.cpp
    MbvGiftUnit.cpp MbvDamageSmoke.cpp)
