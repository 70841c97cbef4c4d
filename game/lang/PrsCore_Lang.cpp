/*
 * Fills a dictionary from sentence code to its two texts and answers lookups from it. InitComp
 * walks three constant tables and passes their rows through AddLangItem, which refuses a code it
 * already holds. The shorter GetSent picks the language from the current user and hands over to
 * the longer one, which does the search. InitComp has to run before the first lookup, or the code
 * is reported as missing.
 */
#include "game/lang/PrsCore_Lang.h"

#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/lang/data/SentenceTable.h"
#include "game/persistence/data/SettingTable.h"
#include "game/rules/GameEnums.h"
#include "game/rules/data/UnitModelTable.h"

namespace ih {

void PrsCore_Lang::InitComp() {
    for (const auto& row : sentences::kSentences) {
        std::string code(row.codePrefix);
        // The number follows the prefix with nothing between: "DISTRICT_NM_" and 901 are stored
        // under "DISTRICT_NM_901".
        if (row.codeNumber != sentences::kNoNumber) code += std::to_string(row.codeNumber);
        AddLangItem(code, std::string(row.en), std::string(row.tr));
    }
    for (const SettingEntry& entry : settings::kSettings)
        AddLangItem(std::string(entry.sentence), std::string(entry.en), std::string(entry.tr));
    for (const models::UnitModelRow& model : models::kUnitModels)
        AddLangItem(std::string(models::kNameSentence) + std::to_string(model.unitKindDetail),
                    std::string(model.en), std::string(model.tr));
}

void PrsCore_Lang::AddLangItem(const std::string& prmSentenceCode, const std::string& prmSentEN,
                               const std::string& prmSentTR) {
    if (dictLangItems.count(prmSentenceCode) != 0) {
        eng::log::warning("PrsCore_Lang AddLangItem LANGITEM Already_Exist prmSentenceCode: " +
                          prmSentenceCode);
        return;
    }
    dictLangItems.emplace(prmSentenceCode, LangItem(prmSentenceCode, prmSentEN, prmSentTR));
}

std::string PrsCore_Lang::GetSent(std::string_view prmSentenceCode) const {
    const int lang = AppCore::theUser ? AppCore::theUser->LangTypeId : LangType::ENGLISH;
    return GetSent(prmSentenceCode, lang);
}

std::string PrsCore_Lang::GetSent(std::string_view prmSentenceCode, int prmLangTypeId) const {
    const auto it = dictLangItems.find(std::string(prmSentenceCode));
    if (it == dictLangItems.end()) {
        eng::log::warning("PrsCore_Lang GetSent LANGITEM DoesNot_Exist prmSentenceCode: " +
                          std::string(prmSentenceCode));
        return {};
    }
    const auto& texts = it->second.arrSentences;
    // The id is tested before it becomes an index, as the array has two elements: 2 and -1 both
    // fail here and read the English text.
    const bool known = prmLangTypeId >= 0 && static_cast<size_t>(prmLangTypeId) < texts.size();
    return texts[known ? static_cast<size_t>(prmLangTypeId) : LangType::ENGLISH];
}

}  // namespace ih
