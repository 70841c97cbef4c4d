// The player's settings file: what is kept, what is refused, and a file the game may not write.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"
#include "engine/render/quality.h"
#include "game/persistence/PlayerSettings.h"

namespace {

using ih::PlayerSettings;
namespace fs = std::filesystem;

class PlayerSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              (std::string("ironhive_settings_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.toml").string();
        eng::log::clearCaptured();
        eng::log::setCapture(true);
    }
    void TearDown() override {
        eng::log::setCapture(false);
        eng::log::clearCaptured();
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        if (fs::exists(path)) fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string read() const {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write(const std::string& text) const { std::ofstream(path) << text; }
    int warnings(const std::string& text) const {
        int n = 0;
        for (const auto& l : eng::log::captured())
            if (l.rfind("warning: ", 0) == 0 && l.find(text) != std::string::npos) ++n;
        return n;
    }
    fs::path dir;
    std::string path;
};

TEST_F(PlayerSettingsTest, ChoicesRoundTripAndTheQualityStaysUnchosenUntilChosen) {
    PlayerSettings a;
    a.Load(path);  // no file yet: the defaults, and no file written by reading
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(a.MasterVolume(), 1.0f);
    EXPECT_TRUE(a.Vsync());
    EXPECT_FALSE(a.Fullscreen());
    EXPECT_EQ(a.GetLanguage(), PlayerSettings::Language::System);
    EXPECT_FALSE(a.Quality());

    EXPECT_TRUE(a.SetMasterVolume(0.3f));
    EXPECT_TRUE(a.SetEffectsVolume(0.0f));
    EXPECT_TRUE(a.SetFullscreen(true));
    EXPECT_TRUE(a.SetVsync(false));
    EXPECT_TRUE(a.SetLanguage(PlayerSettings::Language::Turkish));
    PlayerSettings b;
    b.Load(path);
    EXPECT_FLOAT_EQ(b.MasterVolume(), 0.3f);
    EXPECT_EQ(b.EffectsVolume(), 0.0f);
    EXPECT_TRUE(b.Fullscreen());
    EXPECT_FALSE(b.Vsync());
    EXPECT_EQ(b.GetLanguage(), PlayerSettings::Language::Turkish);
    EXPECT_FALSE(b.Quality()) << read();  // absent, so the game may still pick its default

    EXPECT_TRUE(b.SetQuality("very-low"));  // any spelling the engine accepts
    PlayerSettings c;
    c.Load(path);
    EXPECT_EQ(c.Quality(), "Very Low");
    EXPECT_EQ(c.Render(), b.Render());
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_TRUE(eng::log::captured().empty());
}

TEST_F(PlayerSettingsTest, CommandLineOverridesLastOneRunAndNeverReachTheFile) {
    write("[graphics]\nquality = \"Low\"\nfullscreen = false\n[game]\nlanguage = \"english\"\n");
    PlayerSettings s;
    s.Load(path);
    s.OverrideQuality("Ultra");
    s.OverrideFullscreen(true);
    s.OverrideLanguage(PlayerSettings::Language::Turkish);
    EXPECT_EQ(s.Quality(), "Ultra");
    EXPECT_TRUE(s.Fullscreen());
    EXPECT_EQ(s.GetLanguage(), PlayerSettings::Language::Turkish);
    // Another change rewrites the file with the file's own values for the overridden keys.
    s.SetMasterVolume(0.5f);
    PlayerSettings next;
    next.Load(path);
    EXPECT_EQ(next.Quality(), "Low");
    EXPECT_FALSE(next.Fullscreen());
    EXPECT_EQ(next.GetLanguage(), PlayerSettings::Language::English);
    // A choice made in the game replaces the override.
    s.SetFullscreen(false);
    EXPECT_FALSE(s.Fullscreen());
}

TEST_F(PlayerSettingsTest, GarbageGivesDefaultsWithOneWarningEach) {
    const std::string garbage =
        "master_volume = 0.5\n"  // outside its section: an unknown key
        "telemetry = false\n"    // read by another part of the game: no warning
        "[audio]\n"
        "master_volume = 7\n"
        "effects_volume = \"loud\"\n"
        "this line is nonsense\n"
        "[graphics]\n"
        "quality = \"Potato\"\n"
        "vsync = maybe\n"
        "fullscreen = true\n"
        "[game]\n"
        "language = \"klingon\"\n"
        "\x01\x02\xff = \"\xff\"\n";
    write(garbage);
    PlayerSettings s;
    s.Load(path);
    s.Load(path);  // read again: nothing said twice
    EXPECT_EQ(s.MasterVolume(), 1.0f);
    EXPECT_EQ(s.EffectsVolume(), 1.0f);
    EXPECT_FALSE(s.Quality());
    EXPECT_TRUE(s.Vsync());
    EXPECT_TRUE(s.Fullscreen());  // the one good line is kept
    EXPECT_EQ(s.GetLanguage(), PlayerSettings::Language::System);
    for (const char* key : {"audio.master_volume = 7", "audio.effects_volume", "graphics.quality",
                            "graphics.vsync", "game.language", "unknown key master_volume"})
        EXPECT_EQ(warnings(key), 1) << key;

    // The next change writes a clean file: defaults where the values were bad, the unknown key
    // kept for the player to see.
    s.SetVsync(false);
    const std::string text = read();
    EXPECT_NE(text.find("master_volume = 0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("telemetry = false"), std::string::npos);
    EXPECT_EQ(warnings("telemetry"), 0);
    EXPECT_EQ(text.find("Potato"), std::string::npos);
    EXPECT_EQ(text.find("klingon"), std::string::npos);
    PlayerSettings again;
    again.Load(path);
    EXPECT_FALSE(again.Vsync());
    EXPECT_TRUE(again.Fullscreen());
    EXPECT_EQ(again.MasterVolume(), 1.0f);
}

// A value is shown as printable text, whole: a NUL or a control byte inside it neither ends
// the warning nor reaches the log as it is.
TEST_F(PlayerSettingsTest, AWarningShowsABadValueWhole) {
    using namespace std::string_literals;
    write("[audio]\nmaster_volume = 0.5\0junk\x1b[2J\n"s);
    PlayerSettings s;
    s.Load(path);
    EXPECT_EQ(warnings("audio.master_volume = 0.5\\x00junk\\x1b[2J is not a volume from 0 to 1; "
                       "the default is used"),
              1);
}

TEST_F(PlayerSettingsTest, AReadOnlyFileIsLeftAloneAndTheGameKeepsGoing) {
    write("[audio]\nmaster_volume = 0.8\n");
    const std::string before = read();
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    PlayerSettings s;
    s.Load(path);
    EXPECT_FLOAT_EQ(s.MasterVolume(), 0.8f);
    EXPECT_FALSE(s.SetMasterVolume(0.2f));
    EXPECT_FALSE(s.SetEffectsVolume(0.4f));
    // In force for this run all the same, said once, and the file as it was.
    EXPECT_FLOAT_EQ(s.MasterVolume(), 0.2f);
    EXPECT_FLOAT_EQ(s.EffectsVolume(), 0.4f);
    EXPECT_EQ(warnings("settings not saved"), 1);
    EXPECT_EQ(read(), before);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // A folder that cannot be made (a file is in its way) is the same kind of failure.
    PlayerSettings elsewhere;
    elsewhere.Load(path + "/settings.toml");
    EXPECT_FALSE(elsewhere.SetVsync(false));
    EXPECT_FALSE(elsewhere.Vsync());
}

}  // namespace
