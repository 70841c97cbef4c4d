// Writing a file whole or not at all, and every failure on the way reported.

#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/platform/file_size_limit.h"
#include "tests/engine/store/store_test_util.h"

namespace {

namespace fs = std::filesystem;

using store_test::readFile;

class AtomicFile : public store_test::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        dir_ = dir;
    }
    fs::path dir_;
};

// A write the file system refuses half way (the size limit stands in for a full disk): the
// call says so and the old file is left whole.
TEST_F(AtomicFile, AWriteCutShortFailsAndKeepsTheOldFile) {
    const fs::path file = dir_ / "settings.toml";
    std::ofstream(file) << "old";
    std::string error;
    bool ok = true;
    {
        ihtest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        ok = eng::writeFileAtomic(file.string(), std::string(64 * 1024, 'x'), &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(readFile(file.string()), "old");
    EXPECT_FALSE(fs::exists(dir_ / "settings.toml.tmp"));
}

// A pipe (or a device) named as the file is written into, never replaced by a regular file.
TEST_F(AtomicFile, APipeIsWrittenInPlace) {
    const fs::path fifo = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_TRUE(eng::writeFileAtomic(fifo.string(), "through", &error)) << error;
    char buf[16] = {};
    EXPECT_EQ(::read(reader, buf, sizeof buf), 7);
    EXPECT_EQ(std::string(buf), "through");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
