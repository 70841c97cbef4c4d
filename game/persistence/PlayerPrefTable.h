#pragma once
// The registered preference keys, in registration order, with their types and defaults (the
// rows of PlayerPrefKeys.def).

#include <vector>

namespace ih {

struct PlayerPrefTableRow {
    const char* key;
    bool isInt;
    int defInt;          // integer keys
    const char* defStr;  // text keys
    bool isGuid;         // the default is a GUID generated when the keys are registered
};

class PlayerPrefTable {
  public:
    static const std::vector<PlayerPrefTableRow>& Rows();
    // The row of `prmKey`, or none for a key the save does not have.
    static const PlayerPrefTableRow* Find(const char* prmKey);
};

}  // namespace ih
