#pragma once
// The sentence table: every text the player reads, looked up by code in the player's language.
// Filled once at start-up and read-only afterwards.

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/ServiceBase.h"
#include "game/lang/LangItem.h"

namespace ih {

class PrsCore_Lang : public ServiceBase {
  public:
    PrsCore_Lang() : ServiceBase("PrsCore_Lang") {}

    // Adds every sentence of the table, in order.
    void InitComp() override;
    // Nothing to do at an area start.
    void ResetComp(int prmSceneType) override { (void)prmSceneType; }

    // Adds a sentence under its code. A code already present keeps its first texts and the
    // duplicate is reported as a warning.
    void AddLangItem(const std::string& prmSentenceCode, const std::string& prmSentEN,
                     const std::string& prmSentTR);
    // The sentence in the player's language (English before the player record exists). A code
    // not in the table gives the empty text and a warning.
    std::string GetSent(std::string_view prmSentenceCode) const;
    // The same lookup in a given language (an unknown language reads as English).
    std::string GetSent(std::string_view prmSentenceCode, int prmLangTypeId) const;

    std::unordered_map<std::string, LangItem> dictLangItems;
};

}  // namespace ih
