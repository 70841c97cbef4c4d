#include "game/districts/PrsCore_Districts.h"

#include "game/districts/District.h"

namespace ih {

void PrsCore_Districts::ResetComp(int) {
    GenAllFieldDistricts();
}

void PrsCore_Districts::GenAllFieldDistricts() {
    dictDistricts.clear();
    for (int id : {1, 2, 3, 901, 902, 903, 931, 932}) {
        auto d = std::make_shared<District>();
        d->ccvDistrictId = id;
        dictDistricts.emplace_back(id, std::move(d));
    }
}

int PrsCore_Districts::getNextDistrictId(int prmDistrictId) const {
    int previous = 0;
    for (const auto& [id, d] : dictDistricts) {
        if (previous == prmDistrictId) return id <= 899 ? id : 1;
        previous = id;
    }
    return 1;
}

std::shared_ptr<District> PrsCore_Districts::Get_District(int prmDistrictId) const {
    for (const auto& [id, d] : dictDistricts)
        if (id == prmDistrictId) return d;
    return nullptr;
}

}  // namespace ih
