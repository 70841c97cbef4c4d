// One save of the whole preference set with an area snapshot of 100 units, into a real store
// file (WAL, synchronous FULL). The file lives in a fresh folder under $IRONHIVE_BENCH_DIR, else
// under the current directory, so that the figure includes a real disk's flush.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/store/sqlite_store.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace {

using ih::PrsCore_PlayerPrefs;

// Measures how long it takes to write the game's preferences to a SQLite file on disk, with and
// without encoding the snapshot first. The fixture opens a store in a new folder, puts a
// preference object on top of it and fills that with made-up values; the benchmarks then call
// SaveAll repeatedly. If the store can't be opened, the preference object stays null and the
// benchmarks skip themselves.
std::vector<ih::UnitRecord> hundredUnits() {
    std::vector<ih::UnitRecord> units(100);
    for (int i = 0; i < 100; ++i) {
        ih::UnitRecord& u = units[i];
        u.ccvUnitId = i + 1;
        u.ccvRaceId = i == 0 ? 2 : 1;
        u.ccvUnitKindDetailId = 101 + i % 4;
        u.vecPos = glm::vec3(-400.0f + i * 7.3f, 0.0f, 250.0f - i * 4.1f);
        u.vecEuler = glm::vec3(0.0f, (i * 37) % 360, 0.0f);
        // Health runs from 40 to 139, so it stays below the maximum of 140.
        u.ccvHealth = 40 + i;
        u.ccvHealthMax = 140;
        u.isCountedForFinishGame = i % 3 != 0;
        // Units at i = 10, 20 and so on up to 90 get patrols 1 to 9; the rest, i = 0 included, get
        // 0.
        u.ccvPatrolId = i % 10 == 0 ? i / 10 : 0;
    }
    return units;
}

class SaveFixture : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        const char* base = std::getenv("IRONHIVE_BENCH_DIR");
        std::string pattern =
            (base && *base ? std::string(base) : std::filesystem::current_path().string()) +
            "/bench_save_XXXXXX";
        // mkdtemp replaces the six X in the string's own buffer, so on success pattern holds the
        // real folder name. An empty dir records that it failed.
        dir = mkdtemp(pattern.data()) ? pattern : std::string();
        auto opened = eng::SqliteStore::open(dir + "/prefs.sqlite");
        store = std::move(opened.store);
        if (!store) return;
        prefs = std::make_unique<PrsCore_PlayerPrefs>(store.get());
        prefs->InitComp();
        units = hundredUnits();
        fillSnapshot();
    }
    // The order matters: prefs was given a plain pointer to the store, so it goes first, and the
    // store is closed before its files are deleted. The error code keeps a failed removal from
    // throwing.
    void TearDown(const benchmark::State&) override {
        prefs.reset();
        store.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    // Changes only the current values in memory; SaveAll is what takes them to the store. InitComp
    // has to run before this, since the items found by key are used without a check.
    void fillSnapshot() {
        auto set = [&](const char* key, std::string value) {
            prefs->Get_PreItemStr(key)->curValue = std::move(value);
        };
        prefs->Get_PreItemInt("DistrictSaved")->curValue = 1;
        prefs->Get_PreItemInt("DistrictId")->curValue = 2;
        set("LAVSecond", "1234");
        set("LAVMyPriceCur", PrsCore_PlayerPrefs::Convert_Price_To_Pref({0, 0, 0, 250, 3, 1}));
        set("LAVEnPriceCur", PrsCore_PlayerPrefs::Convert_Price_To_Pref({0, 0, 0, 900, 12, 4}));
        set("LAVPlayerAmmoStatus",
            PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs({-1, 25, 4, 4, 4}));
        set("LAVPlayerStrength", PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(350));
        set("LAVMatchEnergies", PrsCore_PlayerPrefs::Convert_MatchEnergies_To_Pref({{1, 40, 90}}));
        set("LAVGiftEvents", PrsCore_PlayerPrefs::Convert_GiftEvents_To_Pref({{1, 12, 15}}));
        set("LAVPatrols",
            PrsCore_PlayerPrefs::Convert_Patrols_To_Pref({{3, 2, 118, 1, {0, 0, 0, 40, 0, 0}}}));
        set("LAVPortals", PrsCore_PlayerPrefs::Convert_Portals_To_Pref(
                              {{1, 601, {120, 0, -35}, 90, true, true}}));
        set("LAVUnits", PrsCore_PlayerPrefs::Convert_Units_To_Pref(units));
    }

    std::string dir;
    std::unique_ptr<eng::SqliteStore> store;
    std::unique_ptr<PrsCore_PlayerPrefs> prefs;
    // Made once in SetUp, so the encoding benchmark times the conversion to text but not the
    // making of the records.
    std::vector<ih::UnitRecord> units;
};

// SaveAll alone: 31 keys in one transaction, flushed.
BENCHMARK_DEFINE_F(SaveFixture, SaveAll)(benchmark::State& state) {
    if (!prefs) {
        state.SkipWithError("no store");
        return;
    }
    for (auto _ : state) {
        if (!prefs->SaveAll()) state.SkipWithError("save failed");
    }
    state.counters["units_text_bytes"] =
        static_cast<double>(prefs->Get_PreItemStr("LAVUnits")->curValue.size());
}
// Wall time is used because a thread waiting for the disk's flush uses hardly any CPU time.
BENCHMARK_REGISTER_F(SaveFixture, SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole not-finished save as the game does it: encode the snapshot, then SaveAll.
BENCHMARK_DEFINE_F(SaveFixture, EncodeSnapshotAndSaveAll)(benchmark::State& state) {
    if (!prefs) {
        state.SkipWithError("no store");
        return;
    }
    for (auto _ : state) {
        fillSnapshot();
        if (!prefs->SaveAll()) state.SkipWithError("save failed");
    }
}
// The difference from SaveAll alone is the cost of encoding the snapshot.
BENCHMARK_REGISTER_F(SaveFixture, EncodeSnapshotAndSaveAll)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
