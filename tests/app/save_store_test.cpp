// Which store a run saves into: the player's, unless it is a developer run (developer mode, or
// a test district opened from the command line), which keeps a store of its own.

#include "app/save_store.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/prefs_store.h"

namespace {

TEST(SaveStore, DeveloperRunsKeepAStoreOfTheirOwn) {
    struct Case {
        bool dev;
        std::optional<int> district;
        const char* file;
    };
    const Case cases[] = {
        {false, std::nullopt, "prefs.sqlite"},
        {false, 1, "prefs.sqlite"},
        {false, 3, "prefs.sqlite"},
        {true, std::nullopt, "prefs-dev.sqlite"},
        {true, 2, "prefs-dev.sqlite"},
        {false, 903, "prefs-dev.sqlite"},
        {false, 931, "prefs-dev.sqlite"},
        {false, 932, "prefs-dev.sqlite"},
    };
    for (const Case& c : cases) {
        app::Options o;
        o.dev = c.dev;
        o.district = c.district;
        EXPECT_STREQ(app::saveStoreFile(o), c.file)
            << "dev " << c.dev << " district " << c.district.value_or(0);
        app::chooseSaveStore(o);
        const std::string path = eng::defaultPrefsStorePath();
        EXPECT_EQ(path.substr(path.rfind('/') + 1), c.file);
    }
    app::chooseSaveStore(app::Options{});
}

}  // namespace
