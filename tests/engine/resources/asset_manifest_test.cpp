// Which folders count as the game's asset folder: those with the generator's manifest.

#include "engine/resources/asset_manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(AssetManifest, OnlyAFolderWithTheGeneratorsManifestIsAnAssetFolder) {
    const fs::path root = fs::temp_directory_path() / ("ih_manifest_" + std::to_string(getpid()));
    fs::remove_all(root);
    struct Case {
        const char* what;
        const char* manifest;  // nullptr: no manifest; "" with `folder` false: not a folder
        bool folder;
        bool accepted;
        const char* says;
    };
    const Case cases[] = {
        {"no such folder", nullptr, false, false, "does not exist or is not a folder"},
        {"an empty folder", nullptr, true, false, "has no readable assets.manifest"},
        {"another file named so", "just text\n", true, false, "is not the generator's"},
        {"the header alone", "asset manifest 1\n", true, false, "is not the generator's"},
        {"the generator's", "asset manifest 1\nimage Images/Ui/Dot\n", true, true, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const fs::path dir = root / std::to_string(++n);
        if (c.folder) fs::create_directories(dir);
        if (c.manifest) std::ofstream(dir / "assets.manifest") << c.manifest;
        std::string why;
        EXPECT_EQ(eng::checkAssetFolder(dir.string(), &why), c.accepted) << c.what;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    }
    // A manifest that is a folder is no manifest.
    fs::create_directories(root / "dir" / "assets.manifest");
    EXPECT_FALSE(eng::checkAssetFolder((root / "dir").string(), nullptr));
    fs::remove_all(root);
}

}  // namespace
