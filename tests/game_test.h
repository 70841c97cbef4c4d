#pragma once
// The common base of the game's test fixtures: a fresh engine (EngineTest) and a fresh game
// core (ih::AppCore::Reset: every service, table and record made anew, the settings in force
// put into the engine) at the start and at the end of every test, the game seeded with the
// fixture's `seed`. The scenes go first, so that components leave while the services they
// reach still exist. GameDataDirTest adds a data folder of its own per test and a preference
// store in memory, both let go of after the engine and the core.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/paths.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "game/core/AppCore.h"
#include "game/core/GameStart.h"
#include "tests/engine_test.h"

namespace ihtest {

// What the fixtures start a game with: straight into play (the goal card's own tests turn it
// on), fresh on prmDistrictId when one is given.
inline ih::GameStart PlayStart(std::optional<int> prmDistrictId = {}) {
    ih::GameStart start;
    start.districtId = prmDistrictId;
    start.skipGoalCard = true;
    return start;
}
// The same in developer mode when prmOn: the test district, the development placements,
// English, nothing sent off the machine.
inline ih::GameStart DeveloperStart(bool prmOn = true) {
    ih::GameStart start = PlayStart();
    start.developerMode = prmOn;
    return start;
}

class GameTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ih::GameStart start = PlayStart();
        start.seed = seed;
        ih::AppCore::Reset(start);
    }
    void TearDown() override {
        EngineTest::TearDown();
        ih::AppCore::Reset();
    }
};

class GameDataDirTest : public GameTest {
  protected:
    // The folder is the temporary directory's prmDirPrefix + the test's name.
    explicit GameDataDirTest(std::string prmDirPrefix) : dirPrefix(std::move(prmDirPrefix)) {}

    void SetUp() override {
        GameTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              (dirPrefix +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        eng::paths::setDataDir(dir.string());
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;

  private:
    std::string dirPrefix;
};

}  // namespace ihtest
