/*
 * Checks how the registered save items get their defaults, load from a key-value store, are
 * written back and are erased, and how saved texts are read into flags and unit records. Most
 * tests follow one path: fill a store, build PrsCore_PlayerPrefs on it, let InitComp register and
 * load the items, then look at curValue. Changes to an item stay in memory until SaveAll commits
 * them. In-memory stores keep these tests apart from each other; the last one uses a real SQLite
 * file through the process store that AppCore loads from.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/platform/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/store/sqlite_store.h"
#include "game/core/AppCore.h"
#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "tests/engine/store/store_test_util.h"

namespace ih {
namespace {

// Remembers every batch it is given.
class RecordingStore : public eng::KeyValueStore {
  public:
    eng::StoreValues readAll() override { return inner.readAll(); }
    bool commit(const eng::StoreBatch& batch) override {
        // The batch is recorded before it is passed on, so it is kept even if the inner commit
        // fails.
        batches.push_back(batch);
        return inner.commit(batch);
    }
    bool deleteAll() override { return inner.deleteAll(); }
    std::string location() const override { return "recording"; }

    eng::MemoryStore inner;
    std::vector<eng::StoreBatch> batches;
};

// The table also fixes the registration order, since entry i must equal RegisteredKeys()[i]. A new
// save key therefore needs a row at its own place here and, if it is a text, an entry in textKeys.
TEST(PlayerPrefs, RegistersTheSaveKeysWithTheirDefaults) {
    eng::MemoryStore store;
    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    // key, default ("" for texts whose default is empty); GameGuid is checked apart.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"TestValue", "0"},
        {"GameGuid", "?"},
        {"DistrictSaved", "0"},
        {"RaceId", "2"},
        {"MyDistricts", ""},
        {"FieldTypeId", "1"},
        {"DistrictId", "1"},
        {"UnitId", "0"},
        {"FightResult", "0"},
        {"FightType", "0"},
        {"AreaEnterType", "21"},
        {"LAVSecond", "0"},
        {"LAVRevivePointIndex", "0"},
        {"LAVMyPriceCur", ""},
        {"LAVEnPriceCur", ""},
        {"LAVMyPricePro", ""},
        {"LAVEnPricePro", ""},
        {"LAVPlayerAmmoStatus", ""},
        {"LAVPlayerStrength", ""},
        {"LAVMatchEnergies", ""},
        {"LAVGiftEvents", ""},
        {"LAVPatrols", ""},
        {"LAVPortals", ""},
        {"LAVUnits", ""},
        {"STATVCntAreaStart", "0"},
        {"STATVCntOpenMiniMap", "0"},
        {"STATVCntDestroyUnit", "0"},
        {"STATVCntDestroyDrone03", "0"},
        {"STATVCntDestroyDrone04", "0"},
        {"STATVCntDestroyHive01", "0"},
        {"STATVCntDestroyEnergy01", "0"},
        {"GoalCardsSeen", ""},
        {"SaveVersion", "2"}};
    // Must hold before the loop, which indexes RegisteredKeys() by table row.
    ASSERT_EQ(prefs.RegisteredKeys().size(), table.size());
    // The kind can't be told from the default: LAVSecond is a text although its default is "0",
    // while DistrictSaved with the same default is an integer.
    const std::set<std::string> textKeys = {
        "GameGuid",          "MyDistricts",      "LAVSecond",     "LAVMyPriceCur",
        "LAVEnPriceCur",     "LAVMyPricePro",    "LAVEnPricePro", "LAVPlayerAmmoStatus",
        "LAVPlayerStrength", "LAVMatchEnergies", "LAVGiftEvents", "LAVPatrols",
        "LAVPortals",        "LAVUnits",         "GoalCardsSeen"};
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& [key, def] = table[i];
        EXPECT_EQ(prefs.RegisteredKeys()[i], key);
        if (textKeys.count(key)) {
            const PrefItemStr* item = prefs.Get_PreItemStr(key);
            ASSERT_TRUE(item) << key;
            // A key belongs to one kind only, so asking for it as the other kind gives null.
            EXPECT_EQ(prefs.Get_PreItemInt(key), nullptr);
            if (key != "GameGuid") {
                EXPECT_EQ(item->curValue, def) << key;
            }
        } else {
            const PrefItemInt* item = prefs.Get_PreItemInt(key);
            ASSERT_TRUE(item) << key;
            EXPECT_EQ(std::to_string(item->curValue), def) << key;
        }
    }
    // The id is random, so only its form is checked: lower-case hex digits in groups of 8, 4, 4, 4
    // and 12. regex_match needs the whole text to fit, so extra characters fail.
    EXPECT_TRUE(std::regex_match(
        prefs.Get_PreItemStr("GameGuid")->curValue,
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(prefs.Get_PreItemInt("NoSuchKey"), nullptr);
    EXPECT_EQ(prefs.Get_PreItemStr("NoSuchKey"), nullptr);
}

TEST(PlayerPrefs, SaveWritesIntegersThenTextsInOneBatch) {
    RecordingStore store;
    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    ASSERT_TRUE(prefs.SaveAll());
    // Everything goes out in a single commit. With two, a process ending between them could leave
    // integers of one save beside texts of another.
    ASSERT_EQ(store.batches.size(), 1u);
    const auto& entries = store.batches[0].entries();
    ASSERT_EQ(entries.size(), prefs.dictPrefItemInts.size() + prefs.dictPrefItemStrs.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Integers fill the front of the batch, so a text's own index is i less the number of
        // integers. With 18 integers, entry 18 is text 0.
        const bool isInt = i < prefs.dictPrefItemInts.size();
        const std::string& key =
            isInt ? prefs.dictPrefItemInts[i].key
                  : prefs.dictPrefItemStrs[i - prefs.dictPrefItemInts.size()].key;
        EXPECT_EQ(entries[i].first, key);
        EXPECT_EQ(std::holds_alternative<int64_t>(entries[i].second), isInt) << key;
    }
}

TEST(PlayerPrefs, GuidIsStoredAtTheFirstSaveAndKept) {
    eng::MemoryStore store;
    PrsCore_PlayerPrefs first(&store);
    first.InitComp();
    const std::string guid = first.Get_PreItemStr("GameGuid")->curValue;
    first.SaveAll();

    PrsCore_PlayerPrefs second(&store);
    second.InitComp();
    // defValue holds the id made at this start, while curValue holds the loaded one. Comparing
    // both shows that the stored id wins over the new one.
    EXPECT_NE(second.Get_PreItemStr("GameGuid")->defValue, guid);  // a fresh one each start
    EXPECT_EQ(second.Get_PreItemStr("GameGuid")->curValue, guid);
}

// Keys absent from the store keep their defaults, so DistrictSaved stays 0 and the player's ammo
// text stays empty. The district is known, but there is no saved state to restore.
TEST(PlayerPrefs, AStoreWithOnlyADistrictOpensItFresh) {
    eng::MemoryStore store;
    eng::StoreBatch b;
    b.setInt("DistrictId", 3);
    store.commit(b);
    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    EXPECT_EQ(prefs.Get_PreItemInt("DistrictId")->curValue, 3);
    EXPECT_FALSE(prefs.IsDistrictSaved());
    EXPECT_FALSE(prefs.IsPlayerInfoSaved());
    EXPECT_EQ(prefs.Get_PreItemStr("LAVSecond")->curValue, "0");
}

TEST(PlayerPrefs, StoredValueOfTheWrongKindReadsAsDefault) {
    eng::MemoryStore store;
    eng::StoreBatch b;
    b.setString("DistrictId", "3");
    b.setInt("LAVSecond", 40);
    // This equals the registered default version, so the two values of the wrong kind are what the
    // log count below is about.
    b.setInt("SaveVersion", 2);
    store.commit(b);
    PrsCore_PlayerPrefs prefs(&store);
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    prefs.InitComp();
    eng::log::setCapture(false);
    EXPECT_EQ(prefs.Get_PreItemInt("DistrictId")->curValue, 1);
    EXPECT_EQ(prefs.Get_PreItemStr("LAVSecond")->curValue, "0");
    // One log line for each value of the wrong kind. The captured lines can still be read after
    // capture is switched off.
    EXPECT_EQ(eng::log::captured().size(), 2u);
}

TEST(PlayerPrefs, DeleteAllErasesTheStoreButNotTheItems) {
    eng::MemoryStore store;
    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    prefs.Get_PreItemInt("DistrictId")->curValue = 2;
    prefs.SaveAll();
    ASSERT_TRUE(prefs.DeleteAll());
    EXPECT_EQ(store.readAll().size(), 0u);
    // The items in memory keep their values, so a later SaveAll would write district 2 into the
    // emptied store again.
    EXPECT_EQ(prefs.Get_PreItemInt("DistrictId")->curValue, 2);
}

TEST(PlayerPrefs, Flags) {
    eng::MemoryStore store;
    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    const struct {
        const char* myDistricts;
        int id;
        bool has;
    } cases[] = {{"1;3;", 3, true}, {"13;", 3, false},  {"", 3, false},   {"3", 3, true},
                 {"1;3;", 1, true}, {"1;3;", 0, false}, {"-2;", -2, true}};
    for (const auto& c : cases) {
        prefs.Get_PreItemStr("MyDistricts")->curValue = c.myDistricts;
        EXPECT_EQ(prefs.IsMyDistrictsHasDistrict(c.id), c.has) << c.myDistricts << " " << c.id;
    }
    // Only exactly 1 means saved; another nonzero value such as 2 does not.
    for (const int saved : {0, 1, 2}) {
        prefs.Get_PreItemInt("DistrictSaved")->curValue = saved;
        EXPECT_EQ(prefs.IsDistrictSaved(), saved == 1);
    }
    // A filled ammo text is enough to count as saved player info.
    prefs.Get_PreItemStr("LAVPlayerAmmoStatus")->curValue = "0;25;4;4;4";
    EXPECT_TRUE(prefs.IsPlayerInfoSaved());
}

TEST(PlayerPrefs, UnitReaderCreatesTheSelectedRecordsAndReportsThePlayersVehicle) {
    AppCore::Reset();  // no player record: the player's race is 2
    // Each record ends with # and its fields are split by underscores, starting with unit id and
    // race. Units 17 and 18 have race 2, units 20 and 21 race 1. Record 20 has 11 fields instead
    // of 13 and must still be read.
    const std::string saved =
        "17_2_201_1_0_1_0_0_0_100_100_1_0#18_2_201_2_0_2_0_0_0_100_100_1_0#"
        "20_1_101_3_0_3_0_90_0_50_60#21_1_101_4_0_4_0_0_0_60_60_1_5#";
    std::vector<int> created;
    auto create = [&](const UnitRecord& r) {
        created.push_back(r.ccvUnitId);
        // Returning true tells the reader that the unit was really made.
        return true;
    };
    // For the player's own race only the player's vehicle is created: 17 is made, while 18 is
    // skipped although its race is 2 as well.
    EXPECT_TRUE(PrsCore_PlayerPrefs::Convert_Pref_To_Units(saved, 17, 2, create));
    EXPECT_EQ(created, std::vector<int>{17});
    created.clear();
    // For the other race all its units are created. The result is false because vehicle 17 is not
    // among them.
    EXPECT_FALSE(PrsCore_PlayerPrefs::Convert_Pref_To_Units(saved, 17, 1, create));
    EXPECT_EQ(created, (std::vector<int>{20, 21}));
    // A vehicle that could not be made is not reported as made.
    EXPECT_FALSE(PrsCore_PlayerPrefs::Convert_Pref_To_Units(
        saved, 17, 2, [](const UnitRecord&) { return false; }));
}

class PlayerPrefsInCore : public store_test::TempDirTest {
  protected:
    // The order matters: the core that works on the process store goes first, then the store
    // closes its file, and only then does the base fixture tear down the directory holding it.
    void TearDown() override {
        AppCore::Reset();
        eng::closePrefsStore();
        store_test::TempDirTest::TearDown();
    }
};

TEST_F(PlayerPrefsInCore, TheCoreLoadsFromTheProcessStore) {
    const std::string path = dir + "/prefs.sqlite";
    {
        // The inner block closes this store before the process store opens the same file.
        auto opened = eng::SqliteStore::open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        eng::StoreBatch b;
        b.setInt("DistrictId", 2);
        b.setInt("DistrictSaved", 1);
        ASSERT_TRUE(opened.store->commit(b));
    }
    // The store has to be in place before InitComp, which loads the items from it.
    eng::setPrefsStore(eng::openStoreOrMemory(path));
    AppCore::Reset();
    AppCore::InitComp();
    EXPECT_EQ(AppCore::thePC_PlayerPrefs->Get_PreItemInt("DistrictId")->curValue, 2);
    EXPECT_TRUE(AppCore::thePC_PlayerPrefs->IsDistrictSaved());

    AppCore::thePC_PlayerPrefs->Get_PreItemInt("STATVCntAreaStart")->curValue = 5;
    ASSERT_TRUE(AppCore::thePC_PlayerPrefs->SaveAll());
    // The restarted core builds its items anew, so the 5 can only come from what SaveAll stored;
    // the default is 0.
    AppCore::Reset();
    AppCore::InitComp();
    EXPECT_EQ(AppCore::thePC_PlayerPrefs->Get_PreItemInt("STATVCntAreaStart")->curValue, 5);
}

}  // namespace
}  // namespace ih
