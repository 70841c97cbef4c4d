// The bounded reader every file goes through, and the printable excerpts of outside text.

#include "engine/platform/bounded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/log.h"
#include "engine/platform/printable_text.h"
#include "engine/platform/settings.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running at the same time apart.
fs::path scratchDir() {
    const fs::path d = fs::temp_directory_path() / ("ih_bounded_" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
}

TEST(BoundedFile, ReadsSmallFilesAndRefusesEverythingElse) {
    const fs::path d = scratchDir();
    // Nobody writes to the fifo, so a reader that opened it in the ordinary blocking way would
    // hang here.
    const fs::path small = d / "small.txt", big = d / "big.txt", fifo = d / "fifo";
    // The temporary stream closes at the end of the statement, so the bytes are on file before
    // they are read.
    std::ofstream(small) << "hello";
    std::ofstream(big) << std::string(2000, 'b');
    ::mkfifo(fifo.c_str(), 0600);

    std::string text;
    // The limit is inclusive: five bytes pass with a limit of 5.
    EXPECT_TRUE(eng::readFileBounded(small.string(), 5, text).ok());
    EXPECT_EQ(text, "hello");

    struct Case {
        std::string path;
        eng::FileReadStatus status;
        const char* says;
    } cases[] = {
        {big.string(), eng::FileReadStatus::TooLarge, ": larger than 1 KiB"},
        {d.string(), eng::FileReadStatus::NotRegular, ": is a directory"},
        {"/dev/zero", eng::FileReadStatus::NotRegular, ": is not a regular file"},
        {fifo.string(), eng::FileReadStatus::NotRegular, ": is not a regular file"},
        {(d / "absent").string(), eng::FileReadStatus::Missing, ": no such file"},
    };
    for (const Case& c : cases) {
        // Old content shows that a refused read empties the output and does not leave it as it
        // was.
        text = "old";
        const eng::FileReadResult r = eng::readFileBounded(c.path, 1024, text);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.error, c.path + c.says);
        EXPECT_TRUE(text.empty()) << c.path;
    }
    std::vector<uint8_t> bytes;
    // The byte overload keeps the same inclusive limit, here with exactly 2000 bytes.
    EXPECT_TRUE(eng::readFileBounded(big.string(), 2000, bytes).ok());
    EXPECT_EQ(bytes.size(), 2000u);
    fs::remove_all(d);
}

TEST(BoundedFile, SettingsFromAnEndlessOrHugeFileAreDefaultsWithAWarning) {
    eng::log::setCapture(true);
    // Drops lines captured earlier, so the count below belongs to this load alone.
    eng::log::clearCaptured();
    eng::Settings s;
    EXPECT_FALSE(s.load("/dev/zero"));
    EXPECT_EQ(s.size(), 0u);
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_NE(eng::log::captured()[0].find("settings /dev/zero: is not a regular file"),
              std::string::npos);
    eng::log::clearCaptured();
    EXPECT_FALSE(s.load("/no/such/settings.toml"));  // the usual first run: no line
    EXPECT_TRUE(eng::log::captured().empty());
    eng::log::setCapture(false);
}

TEST(PrintableText, EscapesControlsAndBrokenUtf8AndCutsLongText) {
    EXPECT_EQ(eng::printableText("ağaç ŞİĞ"), "ağaç ŞİĞ");
    // The length counts bytes: two letters and three controls. Each control becomes a backslash,
    // an x and two hex digits.
    EXPECT_EQ(eng::printableText(std::string("a\nb\x1b\x7f", 5)), "a\\x0ab\\x1b\\x7f");
    // A lone continuation byte, a cut sequence, an overlong form and a surrogate.
    EXPECT_EQ(eng::printableText("\x80x\xc3"), "\\x80x\\xc3");
    // Every byte of a bad sequence is escaped by itself, so the reader sees exactly what came in.
    EXPECT_EQ(eng::printableText("\xc0\xaf"), "\\xc0\\xaf");
    EXPECT_EQ(eng::printableText("\xed\xa0\x80"), "\\xed\\xa0\\x80");
    // The suffix gives the full size of the text, not the size of the part shown.
    EXPECT_EQ(eng::printableExcerpt(std::string(500, 'z'), 4), "zzzz... (500 bytes)");
    EXPECT_EQ(eng::printableExcerpt("short", 80), "short");
}

}  // namespace
