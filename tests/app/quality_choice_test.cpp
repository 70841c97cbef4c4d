// The start-up quality level: chosen for the device only when nobody chose one, and kept in
// the settings file at the first start of play (never by the benchmark).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/frame_setup.h"
#include "engine/render/quality.h"
#include "game/core/AppCore.h"
#include "game/core/GameStart.h"
#include "game/persistence/PlayerSettings.h"
#include "tests/game_test.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class QualityChoice : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("ih_quality_choice_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "settings.toml").string();
        std::filesystem::remove(path);
        startOn(path);
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // A fresh engine and game whose settings in force are read from the file at prmPath, as a
    // start of the game reads them.
    static void startOn(const std::string& prmPath) {
        eng::resetEngine();
        ih::GameStart start = ihtest::PlayStart();
        start.settings.Load(prmPath);
        ih::AppCore::Reset(start);
    }
    static ih::PlayerSettings& settings() { return ih::PlayerSettings::Get(); }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(QualityChoice, FirstStartKeepsTheDevicesLevel) {
    app::chooseQualityForDevice("llvmpipe (LLVM 15.0.6, 256 bits)", true);
    const std::string name = eng::quality().current().name;
    EXPECT_EQ(eng::quality().current().msaaSamples, 0);
    EXPECT_EQ(settings().Quality(), name);
    EXPECT_NE(readFile(path).find("quality = \"" + name + "\""), std::string::npos);

    // The next start reads the kept level and chooses nothing.
    startOn(path);
    app::chooseQualityForDevice("NVIDIA GeForce RTX 3060/PCIe/SSE2", true);
    EXPECT_EQ(eng::quality().current().name, name);
}

TEST_F(QualityChoice, ThePlayersOwnLevelStandsAndTheBenchmarkWritesNothing) {
    settings().SetQuality("Ultra");
    eng::quality().setLevelByName("Ultra");
    app::chooseQualityForDevice("llvmpipe (LLVM 15.0.6, 256 bits)", true);
    EXPECT_EQ(eng::quality().current().name, "Ultra");

    startOn(path + ".absent");
    app::chooseQualityForDevice("llvmpipe (LLVM 15.0.6, 256 bits)", false);
    EXPECT_EQ(eng::quality().current().msaaSamples, 0);
    EXPECT_TRUE(settings().Quality()) << "held for the run";
    EXPECT_FALSE(std::filesystem::exists(path + ".absent"));
}

}  // namespace
