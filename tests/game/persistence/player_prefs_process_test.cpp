// The store across processes: what one process saves, the next one loads; and a process killed
// at any moment of its saves leaves one whole save behind, never a mix of two.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/store/sqlite_store.h"
#include "game/persistence/PrefCodec_Units.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "tests/engine/store/store_test_util.h"

namespace ih {
namespace {

pid_t spawn(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

// The exit code of a child that ended by itself; -1 when a signal ended it.
int waitChild(pid_t pid, bool* killed = nullptr) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (killed) *killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::unique_ptr<eng::SqliteStore> openStore(const std::string& path) {
    auto opened = eng::SqliteStore::open(path);
    return std::move(opened.store);
}

// A snapshot of 100 units, so that one save is a few kilobytes.
std::string hundredUnits() {
    std::vector<UnitRecord> units(100);
    for (int i = 0; i < 100; ++i) {
        units[i].ccvUnitId = i + 1;
        units[i].ccvRaceId = 1 + i % 2;
        units[i].ccvUnitKindDetailId = 101;
        units[i].vecPos = glm::vec3(i * 3.0f, 0.0f, -i * 2.0f);
        units[i].ccvHealth = units[i].ccvHealthMax = 100;
    }
    return PrefCodec_Units::Encode(units);
}

// Every item gets a value that names `gen`: integers the number itself, texts "g<gen>|...".
void fillGeneration(PrsCore_PlayerPrefs& prefs, int gen, const std::string& padding) {
    // The format version stays what it is, so that every round reads the last one's save.
    for (PrefItemInt& item : prefs.dictPrefItemInts)
        if (item.key != "SaveVersion") item.curValue = gen;
    for (PrefItemStr& item : prefs.dictPrefItemStrs) {
        item.curValue = 'g';
        item.curValue += std::to_string(gen);
        item.curValue += '|';
        if (item.key == "LAVUnits") item.curValue += padding;
    }
}

// The one generation every registered key of the store shows; -1 when a key is missing or two
// keys disagree.
int storedGeneration(eng::KeyValueStore& store, const PrsCore_PlayerPrefs& registry) {
    const eng::StoreValues values = store.readAll();
    int gen = -2;
    auto agree = [&](int g) {
        if (gen == -2) gen = g;
        return g == gen;
    };
    for (const PrefItemInt& item : registry.dictPrefItemInts) {
        if (item.key == "SaveVersion") continue;
        const auto v = values.getInt(item.key);
        if (!v || !agree(*v)) return -1;
    }
    for (const PrefItemStr& item : registry.dictPrefItemStrs) {
        const auto v = values.getString(item.key);
        if (!v || v->size() < 2 || (*v)[0] != 'g') return -1;
        if (!agree(std::atoi(v->c_str() + 1))) return -1;
    }
    return gen;
}

class PlayerPrefsProcessTest : public store_test::TempDirTest {
  protected:
    std::string path() const { return dir + "/prefs.sqlite"; }
};

TEST_F(PlayerPrefsProcessTest, WhatOneProcessSavesTheNextLoads) {
    const int saver = spawn([&] {
        auto store = openStore(path());
        if (!store) return 3;
        PrsCore_PlayerPrefs prefs(store.get());
        prefs.InitComp();
        prefs.Get_PreItemInt("DistrictId")->curValue = 3;
        prefs.Get_PreItemInt("DistrictSaved")->curValue = 1;
        prefs.Get_PreItemStr("LAVSecond")->curValue = "118";
        prefs.Get_PreItemStr("LAVMyPriceCur")->curValue = "0_0_0_250_3_1";
        return prefs.SaveAll() ? 0 : 4;
    });
    ASSERT_EQ(waitChild(saver), 0);

    std::string guid;
    {
        auto store = openStore(path());
        ASSERT_TRUE(store);
        PrsCore_PlayerPrefs prefs(store.get());
        prefs.InitComp();
        EXPECT_EQ(prefs.Get_PreItemInt("DistrictId")->curValue, 3);
        EXPECT_TRUE(prefs.IsDistrictSaved());
        EXPECT_EQ(prefs.Get_PreItemStr("LAVSecond")->curValue, "118");
        EXPECT_EQ(PrsCore_PlayerPrefs::Convert_Pref_To_Price(
                      prefs.Get_PreItemStr("LAVMyPriceCur")->curValue),
                  (PriceAmounts{0, 0, 0, 250, 3, 1}));
        guid = prefs.Get_PreItemStr("GameGuid")->curValue;
        EXPECT_NE(guid, prefs.Get_PreItemStr("GameGuid")->defValue);
    }
    // A third process sees the first one's installation id too.
    const int reader = spawn([&] {
        auto store = openStore(path());
        if (!store) return 3;
        PrsCore_PlayerPrefs prefs(store.get());
        prefs.InitComp();
        return prefs.Get_PreItemStr("GameGuid")->curValue == guid ? 0 : 5;
    });
    EXPECT_EQ(waitChild(reader), 0);
}

TEST_F(PlayerPrefsProcessTest, KilledInTheMiddleOfSavesLeavesOneWholeSave) {
    constexpr int kRounds = 100;
    const std::string padding = hundredUnits();
    PrsCore_PlayerPrefs registry(nullptr);
    {
        auto store = openStore(path());
        ASSERT_TRUE(store);
        PrsCore_PlayerPrefs prefs(store.get());
        prefs.InitComp();
        fillGeneration(prefs, 0, padding);
        ASSERT_TRUE(prefs.SaveAll());
        registry.dictPrefItemInts = prefs.dictPrefItemInts;
        registry.dictPrefItemStrs = prefs.dictPrefItemStrs;
    }

    std::mt19937 rng(20211102);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int beyondFirst = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int base = (round + 1) * 1000000;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = spawn([&] {
            close(ready[0]);
            auto store = openStore(path());
            if (!store) return 3;
            PrsCore_PlayerPrefs prefs(store.get());
            prefs.InitComp();
            for (int gen = base;; ++gen) {
                fillGeneration(prefs, gen, padding);
                if (!prefs.SaveAll()) return 4;
                if (gen == base && write(ready[1], "s", 1) != 1) return 5;
            }
        });
        ASSERT_GT(pid, 0);
        close(ready[1]);
        // Wait for the child's first save, then let it go on saving for a random while.
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (started) usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        bool killed = false;
        const int code = waitChild(pid, &killed);
        ASSERT_TRUE(started && killed) << "the saving child stopped by itself (" << code << ")";

        // Half the rounds look through a read-only store, which must also see the last save.
        std::unique_ptr<eng::SqliteStore> store;
        if (round % 2 == 0) {
            auto opened = eng::SqliteStore::open(path());
            ASSERT_TRUE(opened.keptAsidePath.empty()) << "the store was found damaged";
            store = std::move(opened.store);
        } else {
            store = std::move(eng::SqliteStore::openReadOnly(path()).store);
        }
        ASSERT_TRUE(store) << "round " << round;
        const int gen = storedGeneration(*store, registry);
        ASSERT_GE(gen, base) << "round " << round << ": the store does not hold one whole save "
                             << "of this round (" << gen << ")";
        if (gen > base) ++beyondFirst;
    }
    RecordProperty("rounds_with_several_saves", beyondFirst);
    EXPECT_GT(beyondFirst, kRounds / 2);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
}

}  // namespace
}  // namespace ih
