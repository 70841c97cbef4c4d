#pragma once
// The registered preference keys, in registration order, with their types and defaults.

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
};

}  // namespace ih
