#pragma once
// What each unit model is: its kind, its type and its name as written in scene-object names, its
// resources, its balance, its destruction, its look, its minimap and card icons and its name on the
// unit card. One row per
// model, expanded from UnitKindDetails.def; a model not listed (and NONE) reads kUnknownModel.

#include <cstddef>
#include <iterator>
#include <string_view>

#include "game/rules/GameEnums.h"
#include "game/rules/data/AmountTables.h"
#include "game/rules/data/UnitPaths.h"

namespace ih::models {

// A unit's icon on its card: where the icon's corner sits and its square size, in interface
// units.
struct CardIcon {
    float x = 0.0f;
    float y = 0.0f;
    float size = 70.0f;
};

struct UnitModelRow {
    int unitKindDetail = UnitKindDetail::NONE;
    std::string_view name = "NONE";
    int unitKind = UnitKind::NONE;
    int unitType = UnitType::NONE;
    // The mesh; its icon, minimap items and body shadow are this path followed by a suffix
    // (paths::kSuffixIcon, ...). Empty: the model has no resources of its own.
    std::string_view base{};
    // The body shadow's suffix (paths::kSuffixShadowBody or kSuffixShadow01), and the paths of
    // turret 0's and propeller 0's shadows; empty where the model has none.
    std::string_view bodyShadow{};
    std::string_view turretShadow{};
    std::string_view propellerShadow{};
    // Health, attack and defence strengths, and the reward for destroying it.
    int health = 100;
    int strAtt = 0;
    int strDef = 1;
    amounts::AreaAmounts earn{1, 0, 0};
    // Its destruction: the effect, its smallest scale, and whether it bursts at the unit's aim
    // height (a flying drone) instead of on the ground.
    int wreckEffect = EffectType::Explosion_SmokeGroundSmall;
    float wreckScale = 0.9f;
    bool isWreckInAir = false;
    // Its race's emblem on its body, and an icon of its own (its base path with kSuffixIcon).
    bool hasRaceEmblem = false;
    bool hasIcon = true;
    // The square size of its minimap icon, in interface units, and its icon on the unit card.
    float miniMapIcon = 25.0f;
    CardIcon cardIcon{};
    // Its name on the unit card and the minimap, sentence kNameSentence followed by its value.
    std::string_view en{};
    std::string_view tr{};
};

inline constexpr UnitModelRow kUnitModels[] = {
#define IH_UNIT_MODEL(NAME, value, ...) \
    {.unitKindDetail = UnitKindDetail::NAME, .name = #NAME, __VA_ARGS__},
#include "game/rules/data/UnitKindDetails.def"
};

// NONE and anything not listed.
inline constexpr UnitModelRow kUnknownModel{};

inline constexpr std::string_view kNameSentence = "UNIT_KIND_DETAIL_NM_";

// The pointer refers to static constant data: it stays valid for the whole run and must not be
// freed. Test it for null before use; kUnknownModelName is not applied here.
constexpr const UnitModelRow* findUnitModel(int prmUnitKindDetail) {
    for (const auto& r : kUnitModels)
        if (r.unitKindDetail == prmUnitKindDetail) return &r;
    return nullptr;
}

// The model's row, or kUnknownModel.
constexpr const UnitModelRow& unitModel(int prmUnitKindDetail) {
    const UnitModelRow* r = findUnitModel(prmUnitKindDetail);
    return r ? *r : kUnknownModel;
}

// Every model is listed once, under a value of its own, with its name in both languages.
constexpr bool hasUniqueModels() {
    for (size_t i = 0; i < std::size(kUnitModels); ++i)
        for (size_t j = i + 1; j < std::size(kUnitModels); ++j)
            if (kUnitModels[i].unitKindDetail == kUnitModels[j].unitKindDetail) return false;
    return true;
}
static_assert(hasUniqueModels());
constexpr bool everyModelIsNamed() {
    for (const auto& r : kUnitModels)
        if (r.en.empty() || r.tr.empty()) return false;
    return true;
}
static_assert(everyModelIsNamed());

}  // namespace ih::models
