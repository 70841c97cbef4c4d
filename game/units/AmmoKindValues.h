#pragma once
// The flight values of each ammunition kind: type, speed per physics step, guidance, howitzer
// blast, shot sound and a fixed scale where the kind has one. The power comes from the balance
// table.

#include <array>

#include "game/rules/GameEnums.h"

namespace ih {

struct AmmoKindValues {
    int ccvAmmoKindId;
    int ccvAmmoTypeId;
    float spdMove_Tar;
    bool isGuided;
    bool isHowitzer;
    int ccvSoundType;
    float ccvFixedScale;  // 0: the scale passed in stays
};

inline constexpr AmmoKindValues kAmmoKindValues[] = {
    {AmmoKind::LASER_01, AmmoType::LASER, 0.8f, false, false, SoundType::AMMO_LASER_03, 0.0f},
    {AmmoKind::LASER_02, AmmoType::LASER, 0.8f, false, false, SoundType::AMMO_LASER_03, 0.0f},
    {AmmoKind::LASER_03, AmmoType::LASER, 0.8f, false, false, SoundType::AMMO_LASER_03, 0.0f},
    {AmmoKind::LASER_04, AmmoType::LASER, 0.8f, false, false, SoundType::AMMO_LASER_03, 0.0f},
    {AmmoKind::LASER_05, AmmoType::LASER, 0.8f, false, false, SoundType::AMMO_LASER_03, 3.0f},
    {AmmoKind::MISSILE_01, AmmoType::MISSILE, 3.8f, true, false, SoundType::AMMO_MISSILE_03, 0.0f},
    {AmmoKind::MISSILE_02, AmmoType::MISSILE, 3.8f, true, false, SoundType::AMMO_MISSILE_03, 0.0f},
    {AmmoKind::MISSILE_03, AmmoType::MISSILE, 0.6f, true, true, SoundType::AMMO_MISSILE_03, 0.0f},
    {AmmoKind::MISSILE_04, AmmoType::MISSILE, 0.6f, true, true, SoundType::AMMO_MISSILE_03, 0.0f},
    {AmmoKind::MISSILE_05, AmmoType::MISSILE, 0.6f, true, true, SoundType::AMMO_MISSILE_03, 0.0f},
};

// None for a kind without values.
inline const AmmoKindValues* Find_AmmoKindValues(int prmAmmoKindId) {
    for (const AmmoKindValues& v : kAmmoKindValues)
        if (v.ccvAmmoKindId == prmAmmoKindId) return &v;
    return nullptr;
}

}  // namespace ih
