#pragma once
// The units' area with the preference store in memory, and the game second set by hand.

#include <cstdint>
#include <memory>

#include "../units/UnitsFixture.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace unittest {

class RacesFixture : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        ih::AppCore::thePC_PlayerPrefs->InitComp();
    }
    void TearDown() override {
        UnitsFixture::TearDown();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    }
    void second(int64_t s) { ih::AppCore::ccvSecond = s; }
};

}  // namespace unittest
