// Screenshots are written whole or reported as not written.

#include "engine/render/capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/resources.h"
#include "tests/engine/platform/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kPixels = {255, 0, 0, 255, 0, 255, 0, 128};  // 2 x 1

TEST(Capture, APictureEncodedInMemoryDecodesToItsPixels) {
    const std::vector<uint8_t> png = eng::encodePng(2, 1, kPixels);
    auto t = eng::loadPngFromMemory(png.data(), png.size(), "shot");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixels(), kPixels);
    EXPECT_TRUE(eng::encodePng(0, 1, kPixels).empty());
    EXPECT_TRUE(eng::encodePng(3, 1, kPixels).empty());  // fewer pixels than the size needs
}

TEST(Capture, AFullDeviceIsNotReportedAsWritten) {
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string error;
    EXPECT_FALSE(eng::writePng("/dev/full", 2, 1, kPixels, &error));
    EXPECT_EQ(error, "/dev/full: No space left on device");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A disk that fills half way through (the file size limit stands in for it): no 0-byte or cut
// file is left in place of the old screenshot.
TEST(Capture, AWriteCutShortKeepsTheOldFile) {
    const fs::path dir = fs::temp_directory_path() / ("ih_capture_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "shot.png";
    std::ofstream(file) << "old";
    std::vector<uint8_t> noise(256 * 256 * 4);
    uint32_t x = 1;
    for (uint8_t& b : noise) b = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    bool ok = true;
    {
        ihtest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        ok = eng::writePng(file.string(), 256, 256, noise);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(fs::file_size(file), 3u);
    fs::remove_all(dir);
}

}  // namespace
