/*
 * Rebuilds the district list from the saved preferences. A reset reads the field type and the
 * owned-district text, then empties dictDistricts and fills it again, district by district, from
 * the content tables. Which race holds a district is settled before its content is built, because
 * the builder takes the race as an argument. The list is a plain vector whose order matters:
 * lookups scan it and the step to the next district follows it.
 */
#include "game/districts/PrsCore_Districts.h"

#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/districts/DistrictRules.h"
#include "game/districts/content/ContentBuilder.h"
#include "game/districts/content/DistrictContents.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace ih {

const std::vector<int>& PrsCore_Districts::AllDistrictIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const DistrictContents::Entry& e : DistrictContents::All())
            all.push_back(e.districtId);
        return all;
    }();
    return ids;
}

void PrsCore_Districts::ResetComp(int) {
    GetFromPlayerPrefs();
}

void PrsCore_Districts::GetFromPlayerPrefs() {
    PrsCore_PlayerPrefs* prefs = AppCore::thePC_PlayerPrefs;
    const PrefItemInt* fieldType =
        prefs ? prefs->Get_PreItemInt(PlayerPrefKey::FieldTypeId) : nullptr;
    // Without preferences or a stored item the field type falls back to 1, the one type that gets
    // districts.
    ccvFieldTypeId = fieldType ? fieldType->curValue : 1;

    const PrefItemStr* mine = prefs ? prefs->Get_PreItemStr(PlayerPrefKey::MyDistricts) : nullptr;
    const std::string text = mine ? mine->curValue : std::string();
    arrMyDistricts.clear();
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        // Splits at semicolons: "1;5" gives "1", then start becomes 2 and the rest gives "5".
        // Empty text still yields one empty entry, and so does a trailing semicolon.
        arrMyDistricts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    GenAllFieldDistricts();
}

void PrsCore_Districts::GenAllFieldDistricts() {
    dictDistricts = {};
    // Another field type has no districts (the main scene reports a save that names one).
    if (ccvFieldTypeId != 1) return;
    for (int id : AllDistrictIds()) Fill_District(ccvFieldTypeId, id);
}

int PrsCore_Districts::ChooseRaceId(int prmDistrictId) {
    PrsCore_PlayerPrefs* prefs = AppCore::thePC_PlayerPrefs;
    // Ownership is asked of the preferences, not read from arrMyDistricts.
    if (prefs && prefs->IsMyDistrictsHasDistrict(prmDistrictId))
        return DistrictRules::get_Player_RaceId();
    return DistrictRules::get_Default_Enemy_RaceId();
}

std::shared_ptr<District> PrsCore_Districts::Generate(int prmDistrictId, int prmRaceId) {
    const ContentTables::Content* content = DistrictContents::Find(prmDistrictId);
    if (!content) return nullptr;
    return ContentBuilder::GenDistrict(*content, prmDistrictId, 1, prmRaceId);
}

std::shared_ptr<District> PrsCore_Districts::Fill_District(int prmFieldTypeId, int prmDistrictId) {
    // Only field type 1 has districts; any other type or id builds nothing.
    if (prmFieldTypeId != 1) {
        eng::log::warning("PrsCore_Districts Fill_District unknown prmFieldTypeId: " +
                          std::to_string(prmFieldTypeId));
        return nullptr;
    }
    std::shared_ptr<District> dis = Generate(prmDistrictId, ChooseRaceId(prmDistrictId));
    if (!dis) {
        eng::log::warning("PrsCore_Districts Fill_District unknown prmDistrictId: " +
                          std::to_string(prmDistrictId));
        return nullptr;
    }
    for (auto& [id, d] : dictDistricts)
        if (id == dis->ccvDistrictId) {
            // Refilling an existing id replaces its entry in place, keeping its position and so
            // the order getNextDistrictId walks.
            d = dis;
            return dis;
        }
    dictDistricts.emplace_back(dis->ccvDistrictId, dis);
    return dis;
}

// Returns the id stored right after the given one by remembering the previous entry. With 1, 2,
// 900 stored, 1 leads to 2, while 2 leads to 1 because 900 is above 899. The last id and an
// unknown id also give 1, and 0 gives the first entry.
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
