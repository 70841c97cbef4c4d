// Every resource path the game can name exists in the generated folder and loads; the road and
// wall pieces have the lengths the content's spacing relies on; the templates have the shapes
// the game expects; engine sounds loop.

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stb_image.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "asset_files.h"

namespace {

using ihtest::assetDir;
using ihtest::listed;
using nlohmann::json;

json readJson(const std::string& res) {
    std::ifstream in(assetDir() / (res + ".json"));
    return json::parse(in, nullptr, false);
}

TEST(AssetFolder, EveryListedResourceExistsAndLoads) {
    auto all = listed();
    ASSERT_GT(all.size(), 200u);
    for (const auto& [kind, res] : all) {
        if (kind == "mesh") {
            auto f = ihtest::loadGltf(res);
            EXPECT_TRUE(f.ok) << res << ": " << f.error;
            EXPECT_FALSE(f.nodes.empty()) << res;
        } else if (kind == "image") {
            int w = 0, h = 0, n = 0;
            unsigned char* px =
                stbi_load((assetDir() / (res + ".png")).string().c_str(), &w, &h, &n, 4);
            EXPECT_TRUE(px && w > 0 && h > 0) << res;
            stbi_image_free(px);
        } else if (kind == "template") {
            json j = readJson(res);
            EXPECT_TRUE(j.is_object() && j.contains("name") && j["components"].is_array()) << res;
        } else if (kind == "sound") {
            SF_INFO info{};
            SNDFILE* s = sf_open((assetDir() / (res + ".wav")).string().c_str(), SFM_READ, &info);
            EXPECT_TRUE(s && info.frames > 0) << res;
            if (s) sf_close(s);
        } else if (kind == "font") {
            EXPECT_GT(std::filesystem::file_size(assetDir() / (res + ".ttf")), 100000u) << res;
        } else {
            ADD_FAILURE() << "unknown kind " << kind;
        }
    }
}

TEST(AssetFolder, ListCoversTheCataloguesNamedCases) {
    // Spot checks against paths the catalogue must be able to return.
    auto all = listed();
    auto has = [&](const std::string& k, const std::string& r) {
        return std::find(all.begin(), all.end(), std::make_pair(k, r)) != all.end();
    };
    EXPECT_TRUE(
        has("image", "Meshes/Units/Units/Buildings/Hives/Hive_01/Hive_01a_MiniMapItem_Race_01"));
    EXPECT_TRUE(has(
        "image",
        "Meshes/Units/Units/Buildings/Energies/Energy_01/Energy_01a_MiniMapItem_Race_02_Capsule"));
    EXPECT_TRUE(has("image", "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_TR"));
    EXPECT_TRUE(has("image", "Images/Ui/Bicons/Maintenance/bicon_green_maintenance_01"));
    EXPECT_TRUE(has("image", "Meshes/Envs/Roads/Roads/Road_01/Road_Road_01a_MiniMapItem_x11"));
    EXPECT_TRUE(has("sound", "Externals/Sounds/Explosion/Explosion_01b"));
    EXPECT_FALSE(has("image", "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_01a_Icon_01"));
}

// How far from the picture's middle its visible pixels reach, as a fraction of half its width.
float opaqueReach(const std::string& res) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load((assetDir() / (res + ".png")).string().c_str(), &w, &h, &n, 4);
    if (!px) return -1;
    float reach = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(y * w + x) * 4 + 3] > 128)
                reach = std::max(reach, std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f));
    stbi_image_free(px);
    return reach / (w / 2.0f);
}

TEST(AssetFolder, HowitzerShellsStayInsideTheirFireButtons) {
    // The console draws a howitzer's icon 85 units wide over its 100-unit round button; the fat
    // shell must end inside the button's blue ring (a tenth short of the button's edge), not
    // spill over it.
    const float button = 50 * opaqueReach("Images/Ui/PlayerConsole/FireButton/FireButton_Back");
    ASSERT_GT(button, 40.0f);
    for (const char* res : {"Meshes/Units/Ammos/Missiles/Missile_04/Missile_04a_Icon_01",
                            "Meshes/Units/Ammos/Missiles/Missile_05/Missile_05a_Icon_01"}) {
        const float shell = 42.5f * opaqueReach(res);
        EXPECT_GT(shell, 25.0f) << res << ": still plain to see";
        EXPECT_LT(shell, 0.9f * button) << res;
    }
}

TEST(AssetFolder, ButtonsLabelledInWhiteAreDarkEnoughToReadTheLabel) {
    // The match notifier's "Detail" and the match starter's "Bring Capsule" are white labels on
    // these backs, which the interface leaves untinted: the back's mean colour must give white
    // text a contrast of at least 3 to 1.
    auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    for (const char* res : {"Images/Ui/Backs/Back_01a", "Images/Ui/Backs/Back_01b"}) {
        int w = 0, h = 0, n = 0;
        unsigned char* px =
            stbi_load((assetDir() / (res + std::string(".png"))).string().c_str(), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr) << res;
        double sum = 0;
        int count = 0;
        for (int i = 0; i < w * h; ++i) {
            const unsigned char* p = px + i * 4;
            if (p[3] < 128) continue;
            sum += 0.2126 * linear(p[0] / 255.0f) + 0.7152 * linear(p[1] / 255.0f) +
                   0.0722 * linear(p[2] / 255.0f);
            ++count;
        }
        stbi_image_free(px);
        ASSERT_GT(count, 0) << res;
        const double contrast = 1.05 / (sum / count + 0.05);
        EXPECT_GE(contrast, 3.0) << res;
    }
}

ihtest::Box nodeBox(const std::string& res, const std::string& node) {
    auto f = ihtest::loadGltf(res);
    ihtest::Box b;
    auto it = f.nodes.find(node);
    if (it != f.nodes.end())
        for (auto& p : it->second.positions) b.add(p);
    return b;
}

TEST(AssetFolder, FacesAreWoundAlongTheirNormals) {
    // The stored normal of every triangle is cross(b - a, c - a): the one winding rule every
    // model keeps (mirrored parts are stored already reversed).
    size_t triangles = 0;
    for (const auto& [kind, res] : listed()) {
        if (kind != "mesh") continue;
        auto f = ihtest::loadGltf(res);
        for (const auto& [name, n] : f.nodes)
            for (size_t i = 0; i + 2 < n.positions.size(); i += 3) {
                glm::vec3 c = glm::cross(n.positions[i + 1] - n.positions[i],
                                         n.positions[i + 2] - n.positions[i]);
                if (glm::length(c) < 1e-10f) continue;  // too small to tell after rounding
                ++triangles;
                ASSERT_GT(glm::dot(glm::normalize(c), n.normals[i]), 0.9f) << res << " " << name;
            }
    }
    EXPECT_GT(triangles, 5000u);
    // And outward means up for the road's surface (z is up before the road is turned).
    auto road = ihtest::loadGltf("Meshes/Envs/Roads/Roads/Road_01/Road_01a");
    for (const glm::vec3& nrm : road.nodes.at("plyRoad_01a").normals) EXPECT_GT(nrm.z, 0.99f);
}

TEST(WorldPieces, RoadsLineUpOnTheSevenSixtyTwoStep) {
    const float step = 7.62f;
    // Lying in their x-y plane: y is the length before the builder turns them upright.
    auto road = nodeBox("Meshes/Envs/Roads/Roads/Road_01/Road_01a", "plyRoad_01a");
    auto cross =
        nodeBox("Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a", "plyCrossWalk_01a");
    auto centre =
        nodeBox("Meshes/Envs/Roads/RoadCenters/RoadCenter_01/RoadCenter_01a", "plyRoadCenter_01a");
    EXPECT_NEAR(road.size().y, step, 1e-4f);
    // A crosswalk, 5.75 steps to a straight piece of scale 11, 5.75 steps to the next
    // crosswalk: the pieces meet edge to edge.
    float crossHalf = cross.size().y / 2, roadHalf = road.size().y * 11 / 2;
    EXPECT_NEAR(crossHalf + roadHalf, 5.75f * step, 1e-3f);
    // The minimap draws road pieces 33.4 wide per 4 units: the same width as the meshes.
    EXPECT_NEAR(road.size().x, 33.4f / 4, 1e-3f);
    EXPECT_NEAR(cross.size().x, road.size().x, 1e-4f);
    EXPECT_NEAR(centre.size().x, road.size().x, 1e-4f);
    EXPECT_NEAR(centre.size().y, road.size().x, 1e-4f);
    EXPECT_NEAR(road.max.z, 0, 1e-6f) << "flat, on top of the road body";
}

TEST(WorldPieces, WallPiecesMatchTheirColliders) {
    const std::string res = "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_All";
    for (int w : {5, 10, 20, 40, 80}) {
        char code[8];
        std::snprintf(code, sizeof code, "%03d", w);
        auto b = nodeBox(res, std::string("plyBody_w") + code);
        ASSERT_FALSE(b.empty()) << w;
        EXPECT_NEAR(b.size().x, float(w / 5) * 6.35f, 1e-3f) << w;
        EXPECT_NEAR(b.size().z, 1.27f, 1e-3f) << "height, z up before turning";
        EXPECT_NEAR(b.size().y, 1.32f, 0.06f) << "thickness";
    }
    auto c =
        nodeBox("Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a", "plyWallCorner_01a");
    EXPECT_NEAR(c.size().z, 2.8f, 1e-3f);
    EXPECT_NEAR(c.size().x, 1.45f, 0.12f);
    auto f = ihtest::loadGltf(res);
    EXPECT_NE(std::find(f.materialNames.begin(), f.materialNames.end(), "mtrl_MainA (Instance)"),
              f.materialNames.end());
}

TEST(WorldPieces, FurnitureHasTheNamedPartsAndMaterials) {
    struct Case {
        const char* res;
        std::vector<const char*> nodes, materials;
    } cases[] = {
        {"Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a",
         {"plySign_Post", "plySign_Head_001_Lp10", "plySign_Head_001_Lp40", "plySign_Head_001_Lp70",
          "plySign_Head_006_Lp10", "plySign_Head_006_Lp40", "plySign_Head_006_Lp70"},
         {"mtrl_RoadSign_Front (Instance)"}},
        {"Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a",
         {},
         {"mt_RoadLight01a_01 (Instance)", "mt_RoadLight01a_02 (Instance)"}},
        {"Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a",
         {"ply_Sign_Post_A_001", "ply_Sign_Head_A_001", "plyArrow_A_001"},
         {"mtrl_RoadSign_Front (Instance)", "mtrl_Sign_Post (Instance)", "mtrl_Arrow (Instance)"}},
        {"Meshes/Advisors/AdvisorArrows/AdvisorArrow_01/AdvisorArrow_01a",
         {},
         {"mtrl_Main (Instance)"}},
        {"Meshes/Units/Units/Buildings/Portals/Portal_01/Portal_01a",
         {"ply_ProtalLight_A_001"},
         {}},
    };
    for (const Case& c : cases) {
        auto f = ihtest::loadGltf(c.res);
        ASSERT_TRUE(f.ok) << c.res;
        for (const char* n : c.nodes) EXPECT_TRUE(f.nodes.count(n)) << c.res << " " << n;
        for (const char* m : c.materials)
            EXPECT_NE(std::find(f.materialNames.begin(), f.materialNames.end(), m),
                      f.materialNames.end())
                << c.res << " " << m;
    }
    // Sign heads stand at one height in front of the post; the billboard head above its posts.
    auto sign = ihtest::loadGltf("Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a");
    float y = sign.nodes.at("plySign_Head_001_Lp10").t.y;
    EXPECT_GT(y, 5.0f);
    EXPECT_NEAR(sign.nodes.at("plySign_Head_006_Lp70").t.y, y, 1e-5f);
    EXPECT_NEAR(sign.nodes.at("plySign_Head_001_Lp10").t.z, 0.116f, 1e-5f);
}

TEST(Templates, GeneralTemplatesHaveTheirShapes) {
    json e = readJson("Prefabs/General/goEmpty");
    EXPECT_TRUE(e["components"].empty());
    json q = readJson("Prefabs/General/qdEmpty");
    std::vector<std::string> types;
    for (auto& c : q["components"]) types.push_back(c["type"]);
    EXPECT_EQ(types, (std::vector<std::string>{"MeshRenderer", "MeshCollider"}));
    EXPECT_EQ(q["components"][0]["mesh"], "builtin:quad");
    json c = readJson("Prefabs/General/cbCube1");
    EXPECT_EQ(c["components"][0]["mesh"], "builtin:cube");
    EXPECT_EQ(c["scale"], json::array({1, 1, 1}));
}

TEST(Templates, EveryProjectileHasATriggerAndATrail) {
    for (int i = 1; i <= 10; ++i) {
        std::string res = i <= 5 ? "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_0"
                                 : "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_0";
        res += std::to_string(i <= 5 ? i : i - 5);
        json t = readJson(res);
        ASSERT_TRUE(t.is_object()) << res;
        bool trigger = false, ammo = false;
        for (auto& c : t["components"]) {
            if (c["type"] == "BoxCollider") trigger = c["isTrigger"] == true;
            if (c["type"] == "MbvAmmo") ammo = true;
            if (c["type"] == "MeshRenderer") {
                std::string mesh = c["mesh"];
                EXPECT_TRUE(std::filesystem::exists(assetDir() / (mesh + ".gltf"))) << mesh;
            }
        }
        EXPECT_TRUE(trigger) << res;
        EXPECT_TRUE(ammo) << res;
        ASSERT_EQ(t["children"].size(), 1u);
        EXPECT_EQ(t["children"][0]["name"], "goAmmoEffects");
        EXPECT_EQ(t["children"][0]["children"][0]["name"], "goAmmoEffect");
    }
}

std::vector<float> readWav(const std::string& res) {
    SF_INFO info{};
    SNDFILE* s = sf_open((assetDir() / (res + ".wav")).string().c_str(), SFM_READ, &info);
    if (!s) return {};
    std::vector<float> v(size_t(info.frames));
    sf_readf_float(s, v.data(), info.frames);
    sf_close(s);
    return v;
}

TEST(Sounds, ShotsAndTheExplosionEndInSilenceWithoutClipping) {
    for (const char* res :
         {"Externals/Sounds/Missile/Laser_01", "Externals/Sounds/Missile/Laser_02",
          "Externals/Sounds/Missile/Laser_03", "Externals/Sounds/Missile/Missile_01",
          "Externals/Sounds/Missile/Missile_02", "Externals/Sounds/Missile/Missile_03",
          "Externals/Sounds/Explosion/Explosion_01b"}) {
        std::vector<float> v = readWav(res);
        ASSERT_FALSE(v.empty()) << res;
        float peak = 0;
        for (float x : v) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.3f) << res;
        EXPECT_LT(peak, 0.99f) << res;
        EXPECT_LT(std::fabs(v.back()), 1e-3f) << res;
        EXPECT_LT(std::fabs(v.front()), 0.05f) << res;
    }
}

TEST(Sounds, EngineLoopsJoinWithoutAClick) {
    for (const char* res : {"Externals/Sounds/Engine/Engine_1", "Externals/Sounds/Engine/Engine_2",
                            "Externals/Sounds/Engine/Engine_3"}) {
        std::vector<float> v = readWav(res);
        ASSERT_FALSE(v.empty()) << res;
        float maxStep = 0, peak = 0;
        for (size_t i = 1; i < v.size(); ++i)
            maxStep = std::max(maxStep, std::fabs(v[i] - v[i - 1]));
        for (float x : v) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.1f) << res;
        EXPECT_LT(peak, 1.0f) << "no clipping";
        // The jump from the last sample back to the first is no larger than any step inside.
        EXPECT_LE(std::fabs(v.front() - v.back()), maxStep) << res;
    }
}

}  // namespace
