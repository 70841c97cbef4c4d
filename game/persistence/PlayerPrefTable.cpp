/*
 * Expands the key list into table rows and searches them by name.
 */
#include "game/persistence/PlayerPrefTable.h"

#include <cstring>

#include "game/persistence/PlayerPrefMigration.h"
#include "game/rules/GameEnums.h"

namespace ih {

const std::vector<PlayerPrefTableRow>& PlayerPrefTable::Rows() {
    // Built on the first call and kept until the program ends, so the pointers Find returns stay
    // valid.
    static const std::vector<PlayerPrefTableRow> rows = {
#define IH_PREF_INT(Key, def) {#Key, true, def, "", false},
#define IH_PREF_STR(Key, def) {#Key, false, 0, def, false},
#define IH_PREF_GUID(Key) {#Key, false, 0, "", true},
#include "game/persistence/PlayerPrefKeys.def"
    };
    return rows;
}

const PlayerPrefTableRow* PlayerPrefTable::Find(const char* prmKey) {
    // Compares characters, not addresses, so the key need not be the same literal.
    for (const PlayerPrefTableRow& row : Rows())
        if (std::strcmp(row.key, prmKey) == 0) return &row;
    return nullptr;
}

}  // namespace ih
