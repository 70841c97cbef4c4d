// Loading pictures, fonts and sounds by resource path, and what happens when nothing is there.

#include <cstring>
#include <filesystem>

#include "engine/render/capture.h"
#include "engine/scene/scene.h"
#include "tests/engine/resources/asset_dir.h"

namespace {

class Resources : public AssetDirTest {};

TEST_F(Resources, AnUnknownPathIsEmptyWarnsOnceAndIsCounted) {
    auto& r = eng::resources();
    EXPECT_EQ(r.texture("Images/Nope/Missing"), nullptr);
    EXPECT_EQ(r.texture("Images/Nope/Missing"), nullptr);
    EXPECT_EQ(r.font("Externals/Fonts/None"), nullptr);
    EXPECT_EQ(r.clip("Externals/Sounds/None"), nullptr);
    EXPECT_EQ(r.objectTemplate("Prefabs/None"), nullptr);
    eng::Scene scene("test");
    EXPECT_EQ(r.instantiate("Prefabs/None", scene), nullptr);
    EXPECT_EQ(warningsMentioning("Images/Nope/Missing"), 1);
    EXPECT_EQ(r.unresolvedCount(), 4);
    // The empty path is the catalogue's "nothing to load": no warning, not counted.
    EXPECT_EQ(r.texture(""), nullptr);
    EXPECT_EQ(r.unresolvedCount(), 4);
    // Paths never leave the asset folder.
    write("inside.png", "x");
    EXPECT_EQ(r.resolve("../" + dir_.filename().string() + "/inside", {".png"}), "");
}

TEST_F(Resources, APictureLoadsOnceUnderItsFileName) {
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 128};  // 2 x 1
    std::filesystem::create_directories(dir_ / "Images/Ui");
    ASSERT_TRUE(eng::writePng((dir_ / "Images/Ui/Dot.png").string(), 2, 1, px));
    auto t = eng::resources().texture("Images/Ui/Dot");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Dot");
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->pixels(), px);
    EXPECT_TRUE(t->hasAlpha());
    EXPECT_EQ(eng::resources().texture("Images/Ui/Dot"), t);
    // A damaged file is a missing one.
    write("Images/Ui/Broken.png", "not a png");
    EXPECT_EQ(eng::resources().texture("Images/Ui/Broken"), nullptr);
    EXPECT_EQ(eng::resources().unresolvedCount(), 1);
}

TEST_F(Resources, APictureLetGoIsReadAgainFromItsFile) {
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 128};  // 2 x 1
    std::filesystem::create_directories(dir_ / "Images/Ui");
    const std::string file = (dir_ / "Images/Ui/Dot.png").string();
    ASSERT_TRUE(eng::writePng(file, 2, 1, px));
    auto t = eng::resources().texture("Images/Ui/Dot");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->dropPixels());
    EXPECT_FALSE(t->pixelsHeld());
    EXPECT_EQ(t->pixels(), px);
    EXPECT_TRUE(t->hasAlpha());
    // A file rewritten at another size since: a white picture of the size the texture has.
    ASSERT_TRUE(eng::writePng(file, 1, 1, {0, 0, 0, 255}));
    ASSERT_TRUE(t->dropPixels());
    EXPECT_EQ(t->pixels(), std::vector<uint8_t>(8, 255));
    EXPECT_EQ(warningsMentioning("cannot be read"), 1);
    // A picture made in code has nothing to read again from.
    auto solid = eng::Texture::solid("Plain", 1, 1, glm::vec4(1.0f));
    EXPECT_FALSE(solid->dropPixels());
    EXPECT_TRUE(solid->pixelsHeld());
}

TEST_F(Resources, PicturesAreDecodedWhenFirstNeededSeveralAtATime) {
    std::filesystem::create_directories(dir_ / "Images/Ui");
    const std::vector<uint8_t> red = {255, 0, 0, 255}, blue = {0, 0, 255, 128};
    ASSERT_TRUE(eng::writePng((dir_ / "Images/Ui/A.png").string(), 1, 1, red));
    ASSERT_TRUE(eng::writePng((dir_ / "Images/Ui/B.png").string(), 1, 1, red));
    auto a = eng::resources().texture("Images/Ui/A");
    auto b = eng::resources().texture("Images/Ui/B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width(), 1);  // the size comes from the header alone
    EXPECT_FALSE(a->pixelsHeld());
    // Nothing was decoded yet: what the file holds when the pixels are first needed counts.
    ASSERT_TRUE(eng::writePng((dir_ / "Images/Ui/B.png").string(), 1, 1, blue));
    std::vector<eng::Texture*> both = {a.get(), b.get(), a.get(), nullptr};
    eng::Texture::makePixels(both);
    EXPECT_EQ(a->pixels(), red);
    EXPECT_EQ(b->pixels(), blue);
    EXPECT_FALSE(a->hasAlpha());
    EXPECT_TRUE(b->hasAlpha());
    // A source that fails gives a white picture of the texture's size, with a warning.
    auto broken =
        std::make_shared<eng::Texture>("Broken", 2, 1, [] { return std::vector<uint8_t>(); });
    auto fine = std::make_shared<eng::Texture>("Fine", 1, 1, [&] { return red; });
    eng::Texture::makePixels({broken.get(), fine.get()});
    EXPECT_EQ(broken->pixels(), std::vector<uint8_t>(8, 255));
    EXPECT_EQ(fine->pixels(), red);
    EXPECT_EQ(warningsMentioning("Broken cannot be read"), 1);
}

TEST_F(Resources, AFontLoadsFromTheAssetFolder) {
    const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "fonts-dejavu-core is missing";
    std::filesystem::create_directories(dir_ / "Externals/Fonts/Tahoma");
    std::filesystem::copy_file(dejavu, dir_ / "Externals/Fonts/Tahoma/TAHOMABD.ttf");
    auto f = eng::resources().font("Externals/Fonts/Tahoma/TAHOMABD");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->atlas(18).has(0x15F));  // ş
    // The atlas picture can go once uploaded: its glyph coverage makes it again.
    const std::shared_ptr<eng::Texture>& atlas = f->atlas(18).texture;
    const std::vector<uint8_t> baked = atlas->pixels();
    ASSERT_TRUE(atlas->dropPixels());
    EXPECT_EQ(atlas->pixels(), baked);
    EXPECT_GT(eng::measureText("Externals/Fonts/Tahoma/TAHOMABD", 18, "Şimşek").x, 30.0f);
    // A missing font measures with the default one rather than as nothing.
    EXPECT_GT(eng::measureText("Externals/Fonts/Missing", 18, "Şimşek").x, 30.0f);
}

std::string wav(int channels, int rate, const std::vector<int16_t>& samples) {
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(channels) +
                    u32(rate) + u32(rate * channels * 2) + u16(channels * 2) + u16(16) + "data" +
                    u32(bytes);
    s.append(reinterpret_cast<const char*>(samples.data()), bytes);
    return s;
}

TEST_F(Resources, ASoundDecodesToPcm) {
    const std::vector<int16_t> samples = {0, 1000, -1000, 32000, 5, -5};
    write("Externals/Sounds/Missile/Laser_01.wav", wav(2, 22050, samples));
    auto c = eng::resources().clip("Externals/Sounds/Missile/Laser_01");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->channels, 2);
    EXPECT_EQ(c->sampleRate, 22050);
    EXPECT_EQ(c->samples, samples);
    EXPECT_EQ(c->frames(), 3u);
    write("Externals/Sounds/Bad.wav", "RIFF....WAVE");
    EXPECT_EQ(eng::resources().clip("Externals/Sounds/Bad"), nullptr);
}

}  // namespace
