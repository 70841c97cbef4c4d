// The log file: bounded in size, and every line written whole.

#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/store/store_test_util.h"

namespace {

namespace fs = std::filesystem;

class LogFile : public store_test::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        path_ = (fs::path(dir) / "ironhive.log").string();
        eng::log::setStderrLevel(eng::log::Level::Error);
    }
    void TearDown() override {
        eng::log::closeFile();
        eng::log::setStderrLevel(eng::log::Level::Info);
        TempDirTest::TearDown();
    }
    static std::string read(const std::string& p) { return store_test::readFile(p); }
    std::string path_;
};

TEST_F(LogFile, ALogPastTheLimitIsMovedAsideWhenOpened) {
    const std::string old(eng::log::kFileLimitBytes + 10, 'o');
    std::ofstream(path_, std::ios::binary) << old;
    ASSERT_TRUE(eng::log::openFile(path_));
    eng::log::info("fresh");
    eng::log::closeFile();
    EXPECT_EQ(read(path_), "info: fresh\n");
    EXPECT_EQ(fs::file_size(path_ + ".1"), old.size());
}

TEST_F(LogFile, ALongRunMovesItAsideAsItGrows) {
    std::ofstream(path_ + ".1") << "oldest";
    ASSERT_TRUE(eng::log::openFile(path_, 1000));
    for (int i = 0; i < 25; ++i) eng::log::info(std::string(93, 'a' + i % 26));  // 100 a line
    eng::log::closeFile();
    // Every tenth line fills it and moves it aside: lines 11 to 20 are in the older file (the
    // first ten replaced the oldest one, and were replaced in turn), 21 to 25 in the log.
    EXPECT_EQ(fs::file_size(path_), 500u);
    EXPECT_EQ(fs::file_size(path_ + ".1"), 1000u);
    EXPECT_EQ(read(path_ + ".1").substr(6, 3), "kkk");
}

TEST_F(LogFile, ANulInsideAMessageDoesNotEndTheLine) {
    ASSERT_TRUE(eng::log::openFile(path_));
    using namespace std::string_literals;
    eng::log::warning("key = 0.5\0junk is not a volume"s);
    eng::log::closeFile();
    EXPECT_EQ(read(path_), "warning: key = 0.5\\x00junk is not a volume\n");
}

}  // namespace
