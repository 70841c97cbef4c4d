/*
 * Gives each test an empty folder of its own and points the shared resource cache at it with log
 * capture on, so a test can write files, load them by path and count the resulting warnings. SetUp
 * saves the old asset root, and TearDown restores it before deleting the folder.
 */
#pragma once
// A throw-away asset folder that the resource cache points at for one test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

class AssetDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter
        // separates the tests within one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("ih_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++counter_));
        std::filesystem::create_directories(dir_);
        previous_ = eng::resources().assetRoot();
        eng::resources().setAssetRoot(dir_.string());
        eng::log::setCapture(true);
        eng::log::clearCaptured();
    }
    void TearDown() override {
        eng::log::setCapture(false);
        eng::resources().setAssetRoot(previous_);
        std::filesystem::remove_all(dir_);
    }
    std::string write(const std::string& rel, const std::string& content) {
        const auto p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    // Counts lines, not occurrences: a line holding s twice adds one.
    int warningsMentioning(const std::string& s) const {
        int n = 0;
        for (const std::string& line : eng::log::captured())
            if (line.find(s) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path dir_;
    std::string previous_;
    static inline int counter_ = 0;
};
