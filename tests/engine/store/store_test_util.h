/*
 * Gives store tests real files to work on: the fixture makes its folder before each test body, and
 * the helpers move raw bytes with no newline translation.
 */
#pragma once
// A fresh folder per test, removed afterwards, and small file helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace store_test {

inline std::string makeTempDir() {
    std::string pattern = ::testing::TempDir() + "ih_store_XXXXXX";
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
    const char* dir = mkdtemp(pattern.data());
    EXPECT_NE(dir, nullptr);
    return dir ? std::string(dir) : std::string();
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class TempDirTest : public ::testing::Test {
  protected:
    void SetUp() override { dir = makeTempDir(); }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

}  // namespace store_test
