#pragma once
// The player's ammunition, part of the player's record: the counts of the five fire slots
// (laser, the two missiles, the two howitzers; -1 is unlimited), each held to its kind's cap.
// The district or the save fills it at area start, gifts and purchases add to it, the guns
// bound to a slot (when the player takes a vehicle) count their shots here, and every save writes
// it. Each change is published (AreaObserver::OnPlayerAmmoChanged), so the console's buttons show
// it.

#include <array>

#include "game/persistence/PlayerAmmoStatus.h"

namespace ih {

class PlayerAmmo {
  public:
    static constexpr int kSlotCount = 5;

    PlayerAmmo();

    // The five counts of a district's or a save's status, slots 1 to 5.
    void InitCounts(const PlayerAmmoStatus& prmStatus);
    // Slot 1 to 5 holds prmCount, held to the cap when the slot has one.
    void Set_Count(int prmSlot, int prmCount);
    // A gift or a purchase: every slot of that kind gains prmAdd (an unlimited -1 becomes a
    // limited count, as it always has).
    void AddToCount(int prmAmmoKind, int prmAdd);
    // A gun bound to the slot fired: a limited count goes down by one.
    void Count_Shot(int prmSlot);

    // Which of a vehicle's guns of the slot's kind the slot takes: the first, but the fifth
    // slot's howitzer is the launcher's second gun.
    static int Get_GunIndex(int prmSlot) { return prmSlot == kSlotCount ? 1 : 0; }
    // 0 for a slot number outside 1 to 5.
    int Get_Count(int prmSlot) const;
    int Get_AmmoKind(int prmSlot) const;
    int Get_MaxCount(int prmSlot) const;
    // The slot has shots left (or is unlimited).
    bool isAmmoExist(int prmSlot) const;
    // A slot of that kind holds as many shots as it can (nothing more would fit).
    bool IsCountFull(int prmAmmoKind) const;
    // Every slot of that kind can take prmAdd more shots within its cap (a slot without a cap
    // always can).
    bool HasRoomFor(int prmAmmoKind, int prmAdd) const;
    PlayerAmmoStatus Get_PlayerAmmoStatus() const;

  private:
    struct Slot {
        int ccvAmmoKindId;
        int ccvCount;
        int ccvMaxCount;  // -1: no cap
    };
    Slot* slot(int prmSlot);
    const Slot* slot(int prmSlot) const;
    void Publish(int prmSlot, int prmAdded) const;

    std::array<Slot, kSlotCount> arrSlots;
};

}  // namespace ih
