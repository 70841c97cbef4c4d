/*
 * Reads the version of a save's values and raises older values to the current format in place. The
 * number from VersionOf is what Migrate expects as its starting point; Migrate runs the needed
 * steps and then stamps the result.
 */
#include "game/persistence/PlayerPrefMigration.h"

#include <string>

#include "engine/platform/log.h"
#include "game/persistence/PlayerPrefKey.h"

namespace ih {

namespace {

// One step: values of version `from` become values of version `from` + 1.
struct MigrationStep {
    int from;
    void (*apply)(eng::StoreValues&);
};

// Version 2 only adds "SaveVersion": every key of version 1 keeps its meaning and encoding.
void From1To2(eng::StoreValues&) {}

// Kept in rising order of version, because Migrate runs the steps in array order and each one
// expects the result of the one before.
constexpr MigrationStep kSteps[] = {
    {1, &From1To2},
};
static_assert(sizeof(kSteps) / sizeof(kSteps[0]) == PlayerPrefMigration::Current - 1,
              "every version below Current needs its step");

}  // namespace

int PlayerPrefMigration::VersionOf(const eng::StoreValues& prmValues) {
    if (prmValues.size() == 0) return None;
    const auto& all = prmValues.all();
    const auto it = all.find(PlayerPrefKey::SaveVersion.name);
    if (it == all.end()) return 1;
    const int64_t* version = std::get_if<int64_t>(&it->second);
    // Tested while still 64 bits wide, so the cast below cannot cut a large number down to a
    // plausible version.
    if (!version || *version < 1 || *version > 1000000) return Unknown;
    return static_cast<int>(*version);
}

void PlayerPrefMigration::Migrate(eng::StoreValues& prmValues, int prmFrom) {
    // Unknown is not turned away here; callers rule it out with IsReadable first.
    if (prmFrom == None || prmFrom >= Current) return;
    for (const MigrationStep& step : kSteps) {
        if (step.from < prmFrom) continue;
        step.apply(prmValues);
    }
    prmValues.put(PlayerPrefKey::SaveVersion.name, int64_t{Current});
    eng::log::info("the save of version " + std::to_string(prmFrom) +
                   " was brought up to version " + std::to_string(Current));
}

}  // namespace ih
