// The random source's ranges, the device's language, the user directories.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "engine/platform/random.h"
#include "engine/platform/rasterizer_threads.h"

namespace {

// Four possible results and 2000 draws from a fixed seed: the set comparison shows both that 7
// never comes up and that none of 3, 4, 5 and 6 is left out.
TEST(Random, IntRangeExcludesTopFloatRangeIncludesIt) {
    eng::Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // A range with nothing in it, equal or reversed, gives its lower bound: range(5, 5) and
    // range(5, 2) are both 5. The range from -2 to -1 holds only -2.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(-2, -1), -2);
    for (int i = 0; i < 2000; ++i) {
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameDraws) {
    eng::Random a(7), b(7), c(8);
    bool differs = false;
    // The sources are drawn in step, one value each per round, so the equality compares draws of
    // the same position. For the third source one difference in 50 rounds is enough, because two
    // seeds may agree by chance on a single draw.
    for (int i = 0; i < 50; ++i) {
        const int x = a.range(0, 1000000);
        EXPECT_EQ(x, b.range(0, 1000000));
        differs |= x != c.range(0, 1000000);
    }
    EXPECT_TRUE(differs);
}

TEST(Device, LanguageFromLocale) {
    using eng::DesktopDevice;
    using eng::SystemLanguage;
    EXPECT_EQ(DesktopDevice::languageFromLocale("tr_TR.UTF-8"), SystemLanguage::Turkish);
    EXPECT_EQ(DesktopDevice::languageFromLocale("en_GB.UTF-8"), SystemLanguage::English);
    // "C" names no language and counts as English, while a language outside the supported ones,
    // such as de_DE, gives Other.
    EXPECT_EQ(DesktopDevice::languageFromLocale("C"), SystemLanguage::English);
    EXPECT_EQ(DesktopDevice::languageFromLocale(""), SystemLanguage::English);
    EXPECT_EQ(DesktopDevice::languageFromLocale("de_DE"), SystemLanguage::Other);
}

// The count is processors + 1, held at 16: 15 processors reach the cap exactly and 64 stay at it.
TEST(Device, SoftwareRasterizerThreadsOneMoreThanProcessorsAndKeepsTheUsersCount) {
    const struct {
        int processors, threads;
    } cases[] = {{1, 2}, {2, 3}, {4, 5}, {15, 16}, {64, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(eng::softwareRasterizerThreads(c.processors), c.threads) << c.processors;

    // The variable belongs to the whole process, so a value inherited from the shell has to go
    // before the automatic choice can be seen.
    unsetenv("LP_NUM_THREADS");
    eng::chooseSoftwareRasterizerThreads();
    // Stops the test here on a missing variable, since atoi must not be given a null pointer.
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_EQ(std::atoi(std::getenv("LP_NUM_THREADS")),
              eng::softwareRasterizerThreads(eng::usableProcessorCount()));
    // The last argument makes setenv replace the value chosen just above; the second call must
    // then leave the 7 alone.
    setenv("LP_NUM_THREADS", "7", 1);
    eng::chooseSoftwareRasterizerThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    unsetenv("LP_NUM_THREADS");
}

TEST(Paths, XdgAndOverrides) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    eng::paths::setDataDir("");
    EXPECT_EQ(eng::paths::dataDir(), "/tmp/xdg-data/ironhive");
    unsetenv("XDG_DATA_HOME");
    // HOME only counts once XDG_DATA_HOME is gone, so the order of these steps matters. The
    // fallback adds .local/share before the program's own directory.
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(eng::paths::dataDir(), "/home/p/.local/share/ironhive");
    // A directory set by hand is used as it stands, without the program's name added, and wins
    // over the environment.
    eng::paths::setDataDir("/srv/saves");
    EXPECT_EQ(eng::paths::dataDir(), "/srv/saves");
    eng::paths::setDataDir("");
    std::string err;
    // The kernel does not let directories be made in /proc, so this fails even for root, and the
    // caller must get a reason.
    EXPECT_FALSE(eng::paths::ensureDir("/proc/no/such/place", &err));
    EXPECT_FALSE(err.empty());
}

}  // namespace

#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace {

TEST(Settings, ReadsTheTomlSubsetAndSkipsBadLines) {
    // Capture has to be on before parsing, and messages left by earlier tests would upset the
    // exact count below.
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    eng::Settings s;
    s.parse(
        "# comment\n"
        "quality = \"high\"   # trailing comment\n"
        "vsync = false\n"
        "[window]\n"
        "width = 1600\n"
        "scale = 1.5\n"
        "title = \"Iron \\\"Hive\\\"\"\n"
        "broken line\n"
        "name = \"unterminated\n"
        "[]\n"
        "height = 900\n",
        "settings.toml");
    EXPECT_EQ(s.stringOr("quality", ""), "high");
    EXPECT_EQ(s.getBool("vsync"), false);
    EXPECT_EQ(s.getInt("window.width"), 1600);
    EXPECT_EQ(s.getFloat("window.scale"), 1.5);
    EXPECT_EQ(s.stringOr("window.title", ""), "Iron \"Hive\"");
    EXPECT_EQ(s.getInt("window.height"), 900) << "a bad header keeps the last good section";
    EXPECT_FALSE(s.getInt("quality"));  // a quoted value is never a number
    EXPECT_FALSE(s.getString("window.name"));
    EXPECT_FALSE(s.getBool("window.width"));
    ASSERT_EQ(eng::log::captured().size(), 3u);
    EXPECT_EQ(eng::log::captured()[0],
              "warning: settings.toml:8: expected key = value; line skipped");
    eng::log::setCapture(false);
    EXPECT_FALSE(s.load("/nonexistent/settings.toml"));
}

// A damaged or binary file: the first few bad lines are named, the rest counted in one line.
TEST(Settings, ABinaryFileNamesItsFirstBadLinesAndCountsTheRest) {
    std::string binary;
    // A fixed starting value gives the same bytes in every run. The top byte is taken because the
    // low bits of such a generator repeat after a short period.
    uint32_t x = 7;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1664525u + 1013904223u;
        binary += static_cast<char>(x >> 24);
    }
    // Random bytes contain a newline only about once in 256, so these lines make sure of several
    // hundred bad ones.
    for (int i = 0; i < 400; ++i) binary += "\x01junk\n";
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    eng::Settings s;
    s.parse(binary, "settings.toml");
    eng::log::setCapture(false);
    const auto& lines = eng::log::captured();
    // The extra line is the closing summary, which must come last.
    ASSERT_EQ(lines.size(), size_t(eng::Settings::kReportedBadLines) + 1);
    EXPECT_EQ(lines[0].rfind("warning: settings.toml:", 0), 0u) << lines[0];
    EXPECT_NE(lines.back().find(" lines skipped in all ("), std::string::npos) << lines.back();
    eng::log::clearCaptured();
}

}  // namespace
