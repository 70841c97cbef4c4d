#pragma once
// A stored save read back into a store: tests/game/persistence/data/<name>, one key a line
// ("int KEY=VALUE" or "text KEY=VALUE"; "#" starts a comment line).

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/store/key_value_store.h"

namespace savetest {

inline eng::StoreBatch ReadSaveFixture(const std::string& prmName) {
    std::ifstream in(std::string(IH_SAVE_FIXTURES) + "/" + prmName);
    EXPECT_TRUE(in) << prmName;
    eng::StoreBatch batch;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' '), eq = line.find('=');
        if (space == std::string::npos || eq == std::string::npos || eq < space) {
            ADD_FAILURE() << prmName << ": bad line " << line;
            continue;
        }
        const std::string kind = line.substr(0, space);
        const std::string key = line.substr(space + 1, eq - space - 1);
        const std::string value = line.substr(eq + 1);
        if (kind == "int")
            batch.setInt(key, std::stoi(value));
        else
            batch.setString(key, value);
    }
    return batch;
}

}  // namespace savetest
