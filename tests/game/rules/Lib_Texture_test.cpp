// The material rules of Lib_Texture: which materials match, and what they get.

#include "game/rules/Lib_Texture.h"

#include <filesystem>

#include "engine/render/capture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/resources/asset_dir.h"

namespace {

using eng::Material;

// An empty texture name leaves the material without a main texture. Otherwise it gets a small
// white texture carrying that name, since the rules can match on the texture's name as well as the
// material's.
std::shared_ptr<Material> material(const std::string& name, const std::string& texture) {
    auto m = std::make_shared<Material>(name, "lit");
    if (!texture.empty()) m->setMainTexture(eng::Texture::solid(texture, 2, 2, glm::vec4(1)));
    return m;
}

// A unit-like tree: a root renderer with two materials and a child renderer with one.
class LibTexture : public AssetDirTest {
  protected:
    void SetUp() override {
        AssetDirTest::SetUp();
        root_ = scene_.createObject("goUnit");
        // The three materials cover the cases the rules tell apart: textured on the root,
        // untextured on the root, and textured on a child.
        root_->addComponent<eng::MeshRenderer>(eng::Mesh::cube())
            ->setSharedMaterials({material("mtrl_Road", "Road_01a"), material("mtrl_Plain", "")});
        eng::GameObject* child = scene_.createObject("goPart", root_);
        child->setActive(false);  // hidden detail levels are coloured too
        child->addComponent<eng::MeshRenderer>(eng::Mesh::cube())
            ->setSharedMaterial(material("mtrl_X", "Other"));
    }
    // Asking a renderer for materials() gives it its own copies, named with the suffix "
    // (Instance)". Later calls return the same copies, so tests can keep these pointers across
    // rule calls. The order, root slots first and then the child, is what the indices 0, 1 and 2
    // rely on.
    std::vector<Material*> all() {
        std::vector<eng::MeshRenderer*> rs;
        root_->getComponentsInChildren(rs);
        std::vector<Material*> out;
        for (auto* r : rs)
            for (auto& m : r->materials()) out.push_back(m.get());
        return out;  // mtrl_Road, mtrl_Plain, mtrl_X
    }
    // Writes a one-pixel PNG under the test's asset directory. The path is given without its
    // extension, as the rules take it. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void picture(const std::string& rel) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        ASSERT_TRUE(eng::writePng((dir_ / rel).string() + ".png", 1, 1, {1, 2, 3, 255}));
    }

    eng::Scene scene_{"test"};
    eng::GameObject* root_ = nullptr;
    ih::Lib_Texture lib_;
};

TEST_F(LibTexture, SetMaterialMatchesByMaterialNameOrTextureName) {
    struct Case {
        const char* name;
        bool road, plain, x;
    } cases[] = {
        {"", true, false, true},  // every textured material
        {"mtrl_Road (Instance)", true, false, false},
        {"Road_01a", true, false, false},  // by the texture's name
        {"mtrl_Plain (Instance)", false, true, false},
        {"mtrl_Plain", false, false, false},  // the copies carry the suffix
        {"Other", false, false, true},
    };
    for (const Case& c : cases) {
        // The copies persist between cases, so the scale is put back first. Otherwise a match from
        // an earlier case would still show as (3, 4).
        for (Material* m : all()) m->setMainTextureScale({1, 1});
        // With no texture and an empty shader name the scale is the only thing changed, which
        // makes it a clean marker of which materials matched.
        lib_.Set_Material(root_, nullptr, "", {3, 4}, c.name, false);
        const auto ms = all();
        const bool got[3] = {ms[0]->mainTextureScale() == glm::vec2(3, 4),
                             ms[1]->mainTextureScale() == glm::vec2(3, 4),
                             ms[2]->mainTextureScale() == glm::vec2(3, 4)};
        EXPECT_EQ(got[0], c.road) << c.name;
        EXPECT_EQ(got[1], c.plain) << c.name;
        EXPECT_EQ(got[2], c.x) << c.name;
    }
    EXPECT_EQ(all()[0]->name(), "mtrl_Road (Instance)");
}

TEST_F(LibTexture, SetMaterialSetsTextureAndShaderOnlyWhenGiven) {
    // Kept as a pointer, so the check below shows that the very same texture stays in place, not
    // just one with an equal name.
    const auto before = all()[0]->mainTexture();
    lib_.Set_Material(root_, nullptr, "", {1, 1}, "Road_01a", false);
    EXPECT_EQ(all()[0]->mainTexture(), before);
    EXPECT_EQ(all()[0]->shader(), "lit");
    auto tex = eng::Texture::solid("New", 1, 1, glm::vec4(1));
    lib_.Set_Material(root_, tex, "unlit", {1, 1}, "Road_01a", true);
    EXPECT_EQ(all()[0]->mainTexture(), tex);
    EXPECT_EQ(all()[0]->shader(), "unlit");
    // The child's material did not match the name and keeps its shader, even though the call gave
    // a new one.
    EXPECT_EQ(all()[2]->shader(), "lit");
}

// An asset material already named "... (Instance)" (every generated model names them so) gets
// the suffix twice on its renderer's copy; every rule still reaches it by the name the game knows:
// the car's gun covers, a sign's or billboard's face, a gift unit's face, the capsule's shader.
TEST_F(LibTexture, EveryRuleReachesTheCopyOfAMaterialNamedAsAnInstance) {
    eng::GameObject* gun = scene_.createObject("goGun", root_);
    gun->addComponent<eng::MeshRenderer>(eng::Mesh::cube())
        ->setSharedMaterial(material("mtCover1 (Instance)", ""));
    // The name passed has one suffix and the renderer's copy has two. The rule has to allow for
    // the one that copying adds.
    lib_.Set_Material_Albeo(gun, "mtCover1 (Instance)", {1, 0, 0, 1}, false);
    std::vector<eng::MeshRenderer*> rs;
    gun->getComponentsInChildren(rs);
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0]->materials()[0]->name(), "mtCover1 (Instance) (Instance)");
    EXPECT_EQ(rs[0]->materials()[0]->color(), glm::vec4(1, 0, 0, 1));
    lib_.Set_Material_Albeo(gun, "mtCover1", {0, 1, 0, 1}, false);  // another material
    // Still red from the first call: only one added suffix is allowed for, so the bare name, two
    // suffixes short, does not match.
    EXPECT_EQ(rs[0]->materials()[0]->color(), glm::vec4(1, 0, 0, 1));

    // The picture has to exist before the rule runs, since the rule loads it by this path.
    picture("Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02b");
    eng::GameObject* head = scene_.createObject("goHead", root_);
    // The face starts with a different sign picture, so ending up with RoadSignText_02b shows a
    // replacement and not a leftover.
    head->addComponent<eng::MeshRenderer>(eng::Mesh::cube())
        ->setSharedMaterial(material("mtrl_RoadSign_Front (Instance)", "RoadSignText_01a"));
    lib_.set_RoadSign_Texture(head, "mtrl_RoadSign_Front (Instance)",
                              "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02b", false);
    eng::Material* face = head->getComponent<eng::MeshRenderer>()->material();
    ASSERT_NE(face->mainTexture(), nullptr);
    EXPECT_EQ(face->mainTexture()->name(), "RoadSignText_02b");
    EXPECT_EQ(face->shader(), "sprite");

    eng::GameObject* gift = scene_.createObject("goGift", root_);
    gift->addComponent<eng::MeshRenderer>(eng::Mesh::cube())
        ->setSharedMaterials({material("mtrl_Main1 (Instance)", "GiftUnit_01a"),
                              material("mtrl_Energy (Instance)", "")});
    auto tex = eng::Texture::solid("GiftFace_Health", 1, 1, glm::vec4(1));
    // Two calls on one renderer, each aimed at one slot: the first gives only a texture and the
    // second only a shader, so neither disturbs what the other sets.
    lib_.Set_Material(gift, tex, "", {1, 1}, "mtrl_Main1 (Instance)", false);
    lib_.Set_Material(gift, nullptr, "unlit", {1, 1}, "mtrl_Energy (Instance)", false);
    const auto& gm = gift->getComponent<eng::MeshRenderer>()->materials();
    ASSERT_NE(gm[0]->mainTexture(), nullptr);
    EXPECT_EQ(gm[0]->mainTexture()->name(), "GiftFace_Health");
    EXPECT_EQ(gm[1]->shader(), "unlit");
}

TEST_F(LibTexture, AlbedoRenderQueueAndFadeCube) {
    // No material is called Other, so this reaches the child's material through its texture. The
    // next call reaches the untextured one by its name.
    lib_.Set_Material_Albeo(root_, "Other", {1, 0, 0, 1}, false);  // by texture name
    lib_.Set_Material_Albeo(root_, "mtrl_Plain (Instance)", {0, 1, 0, 1}, false);
    auto ms = all();
    // The road material matched neither call and keeps its default white.
    EXPECT_EQ(ms[0]->color(), glm::vec4(1));
    EXPECT_EQ(ms[1]->color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(ms[2]->color(), glm::vec4(1, 0, 0, 1));

    lib_.Set_Texture_RenderQueue(root_, 2041);
    EXPECT_EQ(ms[0]->renderQueue(), 2041);
    // The render queue is changed just on materials with a main texture, so the plain one stays at
    // its starting 2000.
    EXPECT_EQ(ms[1]->renderQueue(), 2000);  // no texture
    EXPECT_EQ(ms[2]->renderQueue(), 2041);

    // Unlike the render queue rule, this one covers the untextured material and the inactive child
    // too, giving each a generated 30 by 30 texture.
    lib_.Set_Texture_Fade_Cube(root_, 30, 30, {0, 1, 0, 0.3f});
    for (Material* m : all()) {
        EXPECT_EQ(m->shader(), "sprite");
        ASSERT_NE(m->mainTexture(), nullptr);
        EXPECT_EQ(m->mainTexture()->name(), "mtFade");
        EXPECT_EQ(m->mainTexture()->width(), 30);
        // Index 3 is the alpha byte of the first RGBA pixel: 0.3 times 255 is 76.5, which rounds
        // up to 77. Cutting off the fraction would give 76.
        EXPECT_EQ(m->mainTexture()->pixels()[3], 77);  // alpha 0.3
    }
}

TEST_F(LibTexture, RoadSignAndRaceTexturesLoadTheirPictures) {
    picture("Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01b");
    lib_.set_RoadSign_Texture(root_, "mtrl_Plain (Instance)",
                              "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01b", false);
    auto ms = all();
    EXPECT_EQ(ms[1]->shader(), "sprite");
    // This material had no texture at all before, so the rule adds one where needed as well as
    // replacing an existing one.
    ASSERT_NE(ms[1]->mainTexture(), nullptr);
    EXPECT_EQ(ms[1]->mainTexture()->name(), "RoadSignText_01b");
    EXPECT_EQ(ms[1]->color(), glm::vec4(0.99f, 0.99f, 0.99f, 1));
    EXPECT_EQ(ms[0]->shader(), "lit");

    picture("Images/Symbols/BackGrounds/Sym_Background_Race_01");
    picture("Images/Symbols/BackGrounds/Sym_Background_Race_02");
    // Race pictures are looked up by the name of the texture a material shows now, so it must
    // equal the map's key for the swap to happen.
    ms[2]->setMainTexture(eng::Texture::solid("Sym_Background_Race_02", 1, 1, glm::vec4(1)));
    std::map<std::string, ih::MaterialRaceItem> items;
    items["Sym_Background_Race_02"] = {"Images/Symbols/BackGrounds/Sym_Background_Race_01",
                                       "Images/Symbols/BackGrounds/Sym_Background_Race_02"};
    lib_.Set_Race_Textures(root_, 1, items);
    // Race 1 picks the first path of the entry, so the race 2 picture is exchanged for the race 1
    // picture.
    EXPECT_EQ(ms[2]->mainTexture()->name(), "Sym_Background_Race_01");
    // Road_01a is not a key in the map, so its material is passed over.
    EXPECT_EQ(ms[0]->mainTexture()->name(), "Road_01a");
    EXPECT_EQ(items["Sym_Background_Race_02"].Get_Path_By_RaceId(2),
              "Images/Symbols/BackGrounds/Sym_Background_Race_02");
    // An id with no path of its own falls back to the first path and does not come back empty.
    EXPECT_EQ(items["Sym_Background_Race_02"].Get_Path_By_RaceId(7),
              "Images/Symbols/BackGrounds/Sym_Background_Race_01");
}

TEST_F(LibTexture, AssignMaterialToQuadBuildsAFlatSquareWithoutItsCollider) {
    // The template is written with a collider so that the test can show the built square does not
    // keep it.
    write("Prefabs/General/qdEmpty.json", R"({"name": "qdEmpty", "components": [
        {"type": "MeshRenderer", "mesh": "Quad", "materials": [{"name": "Default-Material"}]},
        {"type": "MeshCollider"}]})");
    picture("Meshes/Envs/Trees/Tree_01/Shadow_Tree_01");
    // Width tells the two sources apart: a loaded picture has its own width of 1, while the
    // generated blank takes the requested 20. A path that finds no picture ends the same way as an
    // empty path.
    struct Case {
        const char* path;
        const char* textureName;
        int width;
    } cases[] = {{"Meshes/Envs/Trees/Tree_01/Shadow_Tree_01", "Shadow_Tree_01", 1},
                 {"", "", 20},
                 {"Meshes/Envs/Trees/None", "", 20}};  // the blank texture stays
    for (const Case& c : cases) {
        eng::GameObject* q = lib_.AssignMaterialToQuad("sprite", 20, 20, 2, 3, c.path);
        ASSERT_NE(q, nullptr);
        // The square is returned without a parent, so placing it under another object is left to
        // the caller.
        EXPECT_EQ(q->parent(), nullptr);
        EXPECT_EQ(q->getComponent<eng::ComponentData>(), nullptr);  // collider left out
        Material* m = q->getComponent<eng::MeshRenderer>()->material();
        EXPECT_EQ(m->name(), "Default-Material (Instance)");
        EXPECT_EQ(m->shader(), "sprite");
        // The fifth and fourth arguments end up as the texture scale, (2, 3), separate from the 20
        // by 20 pixel size of the blank.
        EXPECT_EQ(m->mainTextureScale(), glm::vec2(2, 3));
        ASSERT_NE(m->mainTexture(), nullptr);
        EXPECT_EQ(m->mainTexture()->name(), c.textureName) << c.path;
        EXPECT_EQ(m->mainTexture()->width(), c.width);
        // Point filtering is checked for the generated blank only; nothing is claimed about a
        // loaded picture.
        if (c.width == 20) {
            EXPECT_EQ(m->mainTexture()->filter(), eng::FilterMode::Point);
        }
    }
}

TEST_F(LibTexture, AssignMaterialToQuadWithoutTheTemplateStillGivesASquare) {
    // This test writes no qdEmpty prefab, so the square has to come from the fallback.
    eng::GameObject* q = lib_.AssignMaterialToQuad("unlit", 100, 100, 10, 10, "");
    ASSERT_NE(q, nullptr);
    auto* r = q->getComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // Compared by identity: the fallback uses the engine's shared quad mesh and does not build
    // another.
    EXPECT_EQ(r->mesh(), eng::Mesh::quad());
    EXPECT_EQ(r->material()->shader(), "unlit");
    EXPECT_EQ(r->material()->mainTextureScale(), glm::vec2(10, 10));
}

}  // namespace
