/*
 * Keeps the shot counts of five numbered slots and tells the area's observers of changes.
 * InitCounts and Count_Shot go through Set_Count, which applies the cap and publishes, while
 * AddToCount does both itself for the slots of one kind. In a count -1 means unlimited, in a
 * maximum it means no cap, so both are tested before arithmetic or comparison.
 */
#include "game/core/PlayerAmmo.h"

#include "game/core/AreaEvents.h"
#include "game/rules/GameEnums.h"

namespace ih {

PlayerAmmo::PlayerAmmo()
    : arrSlots{{{AmmoKind::LASER_01, -1, -1},
                {AmmoKind::MISSILE_01, 0, 35},
                {AmmoKind::MISSILE_02, 0, 12},
                {AmmoKind::MISSILE_04, -1, -1},
                {AmmoKind::MISSILE_05, -1, -1}}} {}

// Slot numbers start at 1 and the array at 0: slot 5 is element 4. Callers passing a number from
// outside must handle nullptr.
PlayerAmmo::Slot* PlayerAmmo::slot(int prmSlot) {
    if (prmSlot < 1 || prmSlot > kSlotCount) return nullptr;
    return &arrSlots[static_cast<size_t>(prmSlot - 1)];
}

const PlayerAmmo::Slot* PlayerAmmo::slot(int prmSlot) const {
    return const_cast<PlayerAmmo*>(this)->slot(prmSlot);
}

void PlayerAmmo::Publish(int prmSlot, int prmAdded) const {
    AreaEvents::Publish([=](AreaObserver& o) { o.OnPlayerAmmoChanged(prmSlot, prmAdded); });
}

void PlayerAmmo::InitCounts(const PlayerAmmoStatus& s) {
    const int counts[] = {s.valAmmo1, s.valAmmo2, s.valAmmo3, s.valAmmo4, s.valAmmo5};
    for (int i = 1; i <= kSlotCount; ++i) Set_Count(i, counts[i - 1]);
}

void PlayerAmmo::Set_Count(int prmSlot, int prmCount) {
    Slot* s = slot(prmSlot);
    if (!s) return;
    s->ccvCount = prmCount;
    // A count of 50 in a slot capped at 35 becomes 35.
    if (s->ccvMaxCount != -1 && s->ccvCount > s->ccvMaxCount) s->ccvCount = s->ccvMaxCount;
    Publish(prmSlot, 0);
}

void PlayerAmmo::AddToCount(int prmAmmoKind, int prmAdd) {
    for (int i = 1; i <= kSlotCount; ++i) {
        Slot* s = slot(i);
        if (s->ccvAmmoKindId != prmAmmoKind) continue;
        s->ccvCount += prmAdd;
        if (s->ccvMaxCount != -1 && s->ccvCount > s->ccvMaxCount) s->ccvCount = s->ccvMaxCount;
        // Observers get the amount offered, not what fitted: 30 plus 10 under a cap of 35 stores
        // 35 and publishes 10.
        Publish(i, prmAdd);
    }
}

void PlayerAmmo::Count_Shot(int prmSlot) {
    const Slot* s = slot(prmSlot);
    // Without this exit an unlimited -1 would become -2, which isAmmoExist takes for empty.
    if (!s || s->ccvCount == -1) return;
    Set_Count(prmSlot, s->ccvCount - 1);
}

int PlayerAmmo::Get_Count(int prmSlot) const {
    const Slot* s = slot(prmSlot);
    return s ? s->ccvCount : 0;
}

int PlayerAmmo::Get_AmmoKind(int prmSlot) const {
    const Slot* s = slot(prmSlot);
    return s ? s->ccvAmmoKindId : AmmoKind::NONE;
}

int PlayerAmmo::Get_MaxCount(int prmSlot) const {
    const Slot* s = slot(prmSlot);
    return s ? s->ccvMaxCount : -1;
}

bool PlayerAmmo::isAmmoExist(int prmSlot) const {
    const int n = Get_Count(prmSlot);
    return n > 0 || n == -1;
}

bool PlayerAmmo::IsCountFull(int prmAmmoKind) const {
    for (const Slot& s : arrSlots)
        if (s.ccvAmmoKindId == prmAmmoKind && s.ccvMaxCount != -1 && s.ccvCount >= s.ccvMaxCount)
            return true;
    return false;
}

// Reaching the cap exactly still fits: 30 plus 5 under 35 is accepted, 30 plus 6 is not. A kind
// that no slot carries also gives true.
bool PlayerAmmo::HasRoomFor(int prmAmmoKind, int prmAdd) const {
    for (const Slot& s : arrSlots)
        if (s.ccvAmmoKindId == prmAmmoKind && s.ccvMaxCount != -1 &&
            s.ccvCount + prmAdd > s.ccvMaxCount)
            return false;
    return true;
}

PlayerAmmoStatus PlayerAmmo::Get_PlayerAmmoStatus() const {
    return PlayerAmmoStatus(arrSlots[0].ccvCount, arrSlots[1].ccvCount, arrSlots[2].ccvCount,
                            arrSlots[3].ccvCount, arrSlots[4].ccvCount);
}

}  // namespace ih
