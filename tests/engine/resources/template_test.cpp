// Object templates from JSON and from glTF, and their copies in a scene.

#include <cstring>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/capture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/component_registry.h"
#include "engine/scene/scene.h"
#include "tests/engine/resources/asset_dir.h"

namespace {

// Small JSON and glTF files are written into the fixture's asset folder, loaded by resource path
// without the extension, and copied into scene_ as objects. The checks then follow the copy:
// names, transforms, components, materials, and sharing between copies. Most glTF cases start from
// the one text made by tinyGltf() and swap a piece of it, so each differs from a good model in a
// single place. Where a load should complain, the captured log is cleared first and the warnings
// are counted afterwards.
class Templates : public AssetDirTest {
  protected:
    // GoogleTest builds a new fixture for each test, but inside one test all copies gather in this
    // scene, often under equal names. The tests therefore work from the pointer that instantiate
    // returns and do not look objects up by name.
    eng::Scene scene_{"test"};
};

// The root has no position of its own, so the caller's position can be checked alone. The child
// carries one type the physics layer builds and one, MbvAmmo, that has no factory. The fractions
// used are exact in binary, which lets the vectors be compared with ==.
const char* kQuadTemplate = R"({
  "name": "qdEmpty",
  "components": [
    { "type": "MeshRenderer", "mesh": "Quad",
      "materials": [ { "name": "mtEmpty", "shader": "unlit", "color": [1, 0.5, 0, 1],
                       "tiling": [10, 10], "renderQueue": 2021 } ] },
    { "type": "MeshCollider" }
  ],
  "children": [
    { "name": "goChild", "position": [1, 2, 3], "rotation": [0, 90, 0], "tag": "Ground",
      "components": [ { "type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 1, 1],
                        "isTrigger": true },
                      { "type": "MbvAmmo", "speed": 3 } ] }
  ]
})";

TEST_F(Templates, AJsonTemplateBecomesAnObjectTree) {
    write("Prefabs/General/qdEmpty.json", kQuadTemplate);
    eng::InstantiateOptions opt;
    opt.position = glm::vec3(5, 0, 0);
    eng::GameObject* o = eng::resources().instantiate("Prefabs/General/qdEmpty", scene_, opt);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "qdEmpty");
    EXPECT_EQ(o->transform().position(), glm::vec3(5, 0, 0));
    auto* r = o->getComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh(), eng::Mesh::quad());
    const eng::Material& m = *r->sharedMaterial();
    EXPECT_EQ(m.name(), "mtEmpty");
    EXPECT_EQ(m.shader(), "unlit");
    EXPECT_EQ(m.color(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(m.mainTextureScale(), glm::vec2(10, 10));
    EXPECT_EQ(m.renderQueue(), 2021);
    EXPECT_TRUE(m.doubleSided());  // nothing in a template says which side is the front

    eng::GameObject* child = o->findChild("goChild");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->compareTag("Ground"));
    EXPECT_NEAR(child->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // Physics types become the physics layer's components.
    auto* box = child->getComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), glm::vec3(0, 0.5f, 0));
    EXPECT_TRUE(box->isTrigger());
    ASSERT_NE(o->getComponent<eng::QuadCollider>(), nullptr);  // the mesh collider
    // A type with no factory is kept with its data for the layer that knows it.
    auto* ammo = child->getComponent<eng::ComponentData>();
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->type(), "MbvAmmo");
    EXPECT_NE(ammo->json().find("\"speed\":3"), std::string::npos);

    // Copies share the template's materials until one asks for its own.
    eng::GameObject* again = eng::resources().instantiate("Prefabs/General/qdEmpty", scene_,
                                                          {nullptr, {}, {}, {"MeshCollider"}});
    auto* r2 = again->getComponent<eng::MeshRenderer>();
    // This has to be checked before the material() call further down: that call gives r2 a copy of
    // its own, and the two renderers would no longer hold the same pointer.
    EXPECT_EQ(r2->sharedMaterial(), r->sharedMaterial());
    EXPECT_EQ(again->getComponent<eng::QuadCollider>(), nullptr);  // left out on request
    EXPECT_EQ(r2->material()->name(), "mtEmpty (Instance)");
}

TEST_F(Templates, OneNamedNodeIsFoundDepthFirstAndCopiedAlone) {
    // Two nodes are called "part": one below "a" at (1, 2, 3), and one directly below the root at
    // (9, 9, 9). A search level by level would meet the second first, so the position tells which
    // order was used.
    write("Prefabs/Two.json", R"({ "name": "root", "children": [
        { "name": "a", "children": [ { "name": "part", "position": [1, 2, 3] } ] },
        { "name": "part", "position": [9, 9, 9] },
        { "name": "b", "position": [0, 4, 0], "rotation": [0, 90, 0],
          "components": [ { "type": "MeshRenderer", "mesh": "Cube" } ],
          "children": [ { "name": "leaf" } ] } ] })");
    auto t = eng::resources().objectTemplate("Prefabs/Two");
    ASSERT_NE(t, nullptr);
    const eng::TemplateNode* part = t->findNode("part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->position, glm::vec3(1, 2, 3));  // the deeper one met first
    // Addresses are compared, which shows that the search includes the root itself and returns a
    // pointer into the template's own tree, not a copy. Keep t alive as long as such a pointer is
    // used.
    EXPECT_EQ(t->findNode("root"), &t->root());
    EXPECT_EQ(t->findNode("missing"), nullptr);

    eng::GameObject* parent = scene_.createObject("parent");
    parent->transform().setPosition({10, 0, 0});
    eng::InstantiateOptions opt;
    opt.parent = parent;
    // A single node is copied without its template's root, and the pointer from findNode is
    // dereferenced unchecked, so the name must exist. No position is given in opt, so the node
    // keeps its own (0, 4, 0) relative to the parent, and the parent's x of 10 does not enter the
    // local position.
    eng::GameObject* b = eng::ObjectTemplate::instantiateNode(*t->findNode("b"), scene_, opt);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), "b");
    EXPECT_EQ(b->parent(), parent);
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(0, 4, 0));
    EXPECT_NEAR(b->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NE(b->getComponent<eng::MeshRenderer>(), nullptr);
    EXPECT_NE(b->findChild("leaf"), nullptr);
    // Only "leaf" may be below the copy; the siblings "a" and "part" stay behind in the template.
    EXPECT_EQ(b->childCount(), 1u);
}

TEST_F(Templates, FactoriesBuildRegisteredTypesAndBadJsonIsHarmless) {
    int built = 0;
    // The factory holds a reference to the local counter, and the registry is reached through a
    // global function. It has to be taken out again before this test returns, which the nullptr
    // registration further down does.
    eng::componentRegistry().add("TestMarker",
                                 [&](eng::GameObject&, const eng::ComponentJson&) { ++built; });
    // The position is a string and the scale has two numbers where three are needed. Neither is
    // used in part: the scale becomes (1, 1, 1), not (1, 2, 1).
    write("Prefabs/Marker.json", R"({"components": [{"type": "TestMarker"}],
                                     "position": "oops", "scale": [1, 2]})");
    eng::GameObject* o = eng::resources().instantiate("Prefabs/Marker", scene_);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(0.0f));  // malformed values fall back
    EXPECT_EQ(o->transform().localScale(), glm::vec3(1.0f));

    struct Case {
        const char* file;
        const char* text;
    } bad[] = {{"Prefabs/Trunc.json", "{\"name\": "},
               {"Prefabs/Array.json", "[1, 2]"},
               {"Prefabs/Self.json", R"({"model": "Prefabs/Self"})"},
               {"Prefabs/Types.json", R"({"name": 5})"}};
    // The four texts are a cut-off object, an array where an object is expected, a template naming
    // itself as its model, which would recurse without end if simply followed, and a name of the
    // wrong type.
    for (const Case& c : bad) {
        write(c.file, c.text);
        // Resource paths carry no extension, so the five characters of ".json" are cut off:
        // "Prefabs/Trunc.json" becomes "Prefabs/Trunc".
        const std::string path = std::string(c.file).substr(0, std::strlen(c.file) - 5);
        eng::resources().instantiate(path, scene_);  // must neither throw nor crash
    }
    // Registering nullptr takes the factory away, so find returns nullptr and the next copies
    // treat TestMarker like any type without a factory.
    eng::componentRegistry().add("TestMarker", nullptr);
    EXPECT_EQ(eng::componentRegistry().find("TestMarker"), nullptr);
    // Cleared here so that the count at the end covers just the two copies that follow.
    eng::log::clearCaptured();
    eng::GameObject* kept = eng::resources().instantiate("Prefabs/Marker", scene_);
    ASSERT_NE(kept->getComponent<eng::ComponentData>(), nullptr);  // kept as data once more
    // The count is still the 1 from the first copy, so the removed factory was not called again.
    EXPECT_EQ(built, 1);
    // A type nothing knows is named once, however often it is copied.
    eng::resources().instantiate("Prefabs/Marker", scene_);
    EXPECT_EQ(warningsMentioning("template component type \"TestMarker\" is not known"), 1);
}

// Packs three bytes into 24 bits and writes them as four characters of 6 bits each. Missing bytes
// at the end count as zero bits, and their characters become '='. A single byte 255 gives 63, then
// 48, then two pads: "/w==". The 44-byte buffer gives 15 groups, 60 characters, with one pad;
// empty input gives an empty string.
std::string base64(const std::vector<uint8_t>& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        uint32_t v = in[i] << 16;
        if (i + 1 < in.size()) v |= in[i + 1] << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += i + 1 < in.size() ? t[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? t[v & 63] : '=';
    }
    return out;
}

// A root "Body" at (0, 1, 0) with one triangle, and its child "Turret" further up.
std::string tinyGltf() {
    // Three corners in the plane y = 0. The file holds no normals, so a loader has to work them
    // out, and for this triangle they can only point along y.
    const float pos[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The triangle needs three indices, 6 bytes. The fourth pads the buffer to 36 + 8 = 44 bytes
    // and lies outside the index view, which covers bytes 36 to 41.
    const uint16_t idx[4] = {0, 2, 1, 0};
    std::vector<uint8_t> buf(44);
    std::memcpy(buf.data(), pos, 36);
    std::memcpy(buf.data() + 36, idx, 8);
    // Other tests search this text for exact pieces, including spaces and one line break, and
    // replace them. Changing the layout here means changing those search strings too. Both nodes
    // use mesh 0, so a problem in that mesh concerns Body and Turret alike.
    return R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Body", "translation": [0, 1, 0], "mesh": 0, "children": [1]},
            {"name": "Turret", "translation": [0, 0.5, 0], "scale": [2, 2, 2], "mesh": 0}],
  "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1,
                                             "material": 0}]}],
  "materials": [{"name": "mtrl_MainA", "pbrMetallicRoughness":
                 {"baseColorFactor": [0.2, 0.4, 0.6, 1]}}],
  "buffers": [{"byteLength": 44, "uri": "data:application/octet-stream;base64,)" +
           base64(buf) + R"("}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                  {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                 "min": [0, 0, 0], "max": [1, 0, 1]},
                {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]
})";
}

TEST_F(Templates, AGltfModelKeepsNodeNamesTransformsAndMaterialNames) {
    write("Meshes/Units/Car_01a.gltf", tinyGltf());
    eng::GameObject* o = eng::resources().instantiate("Meshes/Units/Car_01a", scene_);
    ASSERT_NE(o, nullptr);
    // The copy's top object is named after the last part of the path, and the model's root node
    // "Body" hangs below it. That is why the search below starts at "Body".
    EXPECT_EQ(o->name(), "Car_01a");
    eng::GameObject* turret = o->findChild("Body/Turret");
    ASSERT_NE(turret, nullptr);
    // Body's height 1 plus Turret's 0.5 gives 1.5. Turret's scale of 2 acts on what is inside it,
    // not on its own offset.
    EXPECT_EQ(turret->transform().position(), glm::vec3(0, 1.5f, 0));
    EXPECT_EQ(turret->transform().localScale(), glm::vec3(2.0f));
    auto* r = turret->getComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial()->name(), "mtrl_MainA");
    EXPECT_EQ(r->sharedMaterial()->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
    // This stops the test on a wrong index count, so the exact geometry is known before the
    // normals are looked at.
    ASSERT_EQ(r->mesh()->indices().size(), 3u);
    for (const eng::Vertex& v : r->mesh()->vertices())  // a flat face normal, along y
        EXPECT_NEAR(std::abs(v.normal.y), 1.0f, 1e-5f);
    // The part after '#' is the name of a mesh in the model, not of a node. The same pointer comes
    // back as the renderer holds, so the mesh is shared and not built again; an unknown name gives
    // nullptr.
    EXPECT_EQ(eng::resources().mesh("Meshes/Units/Car_01a#Tri"), r->mesh());
    EXPECT_EQ(eng::resources().mesh("Meshes/Units/Car_01a#Nothing"), nullptr);
    // The built-in shapes answer to both spellings the templates use.
    EXPECT_EQ(eng::resources().mesh("builtin:quad"), eng::Mesh::quad());
    EXPECT_EQ(eng::resources().mesh("builtin:cube"), eng::Mesh::cube());
    EXPECT_EQ(eng::resources().mesh("Cube"), eng::Mesh::cube());

    // A JSON template can take a model's tree as its children.
    write("Prefabs/Car.json", R"({"name": "goCar", "model": "Meshes/Units/Car_01a"})");
    eng::GameObject* car = eng::resources().instantiate("Prefabs/Car", scene_);
    ASSERT_NE(car, nullptr);
    // The path begins at "Body" directly below goCar: the model's nodes become children of the
    // template's root, with no "Car_01a" object in between.
    EXPECT_NE(car->findChild("Body/Turret"), nullptr);
}

TEST_F(Templates, AGltfMaterialIsDrawnFromBothSidesOnlyWhenTheModelSaysSo) {
    std::string both = tinyGltf();
    const std::string name = R"("name": "mtrl_MainA",)";
    // The flag goes in right after the material's name, so the rest of the JSON stays valid. If
    // the name were not found, replace would throw std::out_of_range and the test would fail at
    // this point.
    both.replace(both.find(name), name.size(), name + R"( "doubleSided": true,)");
    write("Meshes/Single.gltf", tinyGltf());
    write("Meshes/Both.gltf", both);
    const std::pair<const char*, bool> cases[] = {{"Meshes/Single", false}, {"Meshes/Both", true}};
    for (const auto& [res, doubleSided] : cases) {
        eng::GameObject* o = eng::resources().instantiate(res, scene_);
        ASSERT_NE(o, nullptr) << res;
        auto* r = o->findChild("Body")->getComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr) << res;
        // A glTF material without the flag is single-sided, unlike the JSON template's material,
        // which is drawn from both sides. The path is printed because the loop runs the same
        // checks for both files.
        EXPECT_EQ(r->sharedMaterial()->doubleSided(), doubleSided) << res;
    }
}

TEST_F(Templates, AGltfPictureInItsFolderIsReadAgainFromItsFileOnceLetGo) {
    const std::vector<uint8_t> px = {10, 20, 30, 255, 40, 50, 60, 255};  // 2 x 1
    std::filesystem::create_directories(dir_ / "Meshes/Units");
    ASSERT_TRUE(eng::writePng((dir_ / "Meshes/Units/Skin.png").string(), 2, 1, px));
    std::string g = tinyGltf();
    // The searched text reaches past the material to the end of the materials list. The
    // replacement therefore closes that list itself before it adds the textures and images lists
    // at the top level.
    const std::string plain = R"("pbrMetallicRoughness":
                 {"baseColorFactor": [0.2, 0.4, 0.6, 1]}}],)";
    const size_t at = g.find(plain);
    ASSERT_NE(at, std::string::npos);
    g.replace(at, plain.size(), R"("pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}],
  "images": [{"uri": "Skin.png"}],)");
    // The picture is named just "Skin.png" and is looked for beside the model, so both files must
    // be in Meshes/Units.
    write("Meshes/Units/Skinned.gltf", g);
    eng::GameObject* o = eng::resources().instantiate("Meshes/Units/Skinned", scene_);
    ASSERT_NE(o, nullptr);
    auto* r = o->findChild("Body")->getComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    const std::shared_ptr<eng::Texture>& tex = r->sharedMaterial()->mainTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->pixels(), px);
    // If the pixels could not be dropped, the comparison after this would only see the copy still
    // in memory and prove nothing about reading the file again.
    ASSERT_TRUE(tex->dropPixels());
    EXPECT_EQ(tex->pixels(), px);
}

TEST_F(Templates, AGltfWithDamagedSizesLoadsNoGeometryAndSaysWhy) {
    // Each case damages the tiny model in one place; the shape is left out with one warning
    // naming the cause, and nothing is read past a buffer (the sanitizer build checks that).
    struct Case {
        // In the overflow case 12 * (count - 1) is 4 short of 2^64. Adding the last element's 12
        // bytes wraps to 8, which would seem to fit into the 36-byte view.
        const char* from;
        const char* to;
        const char* warning;
    } cases[] = {
        {"\"count\": 3, \"type\": \"VEC3\"", "\"count\": 3000, \"type\": \"VEC3\"",
         "POSITION: accessor points outside its buffer view"},
        // stride * (count - 1) wraps around to a small number without checked arithmetic.
        {"\"count\": 3, \"type\": \"VEC3\"", "\"count\": 1537228672809129302, \"type\": \"VEC3\"",
         "POSITION: accessor points outside its buffer view"},
        {"{\"buffer\": 0, \"byteOffset\": 0, \"byteLength\": 36}",
         "{\"buffer\": 0, \"byteOffset\": 40, \"byteLength\": 36}",
         "POSITION: buffer view points outside its buffer"},
        {"\"count\": 3, \"type\": \"SCALAR\"", "\"count\": 3, \"type\": \"VEC4\"",
         "indices: accessor points outside its buffer view"},
    };
    int n = 0;
    // The other cases overrun plainly: 3000 positions need 36000 bytes of 36, a view from byte 40
    // of length 36 ends at 76 in a 44-byte buffer, and three VEC4 indices need 24 bytes of 6.
    for (const Case& c : cases) {
        std::string g = tinyGltf();
        ASSERT_NE(g.find(c.from), std::string::npos) << c.from;
        g.replace(g.find(c.from), std::strlen(c.from), c.to);
        // Every case gets its own path, Bad1 to Bad4, so none can be answered from a template
        // loaded for an earlier one.
        const std::string path = "Meshes/Bad" + std::to_string(++n);
        write(path + ".gltf", g);
        // The first two cases expect the same warning, so without this the second would count 2.
        eng::log::clearCaptured();
        eng::GameObject* o = eng::resources().instantiate(path, scene_);
        // Bad geometry costs only the shape: the object tree and the renderer still come, with an
        // empty mesh.
        ASSERT_NE(o, nullptr) << c.to;
        ASSERT_NE(o->findChild("Body"), nullptr);
        auto* r = o->findChild("Body")->getComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->mesh()->indices().empty()) << c.to;
        EXPECT_EQ(warningsMentioning(c.warning), 1) << c.to;
    }

    // An index past the last vertex would make the renderer read past the vertex array.
    std::vector<uint8_t> buf(44);
    const float pos[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Three vertices allow the indices 0 to 2, so 7 is out of range. The sizes stay correct, which
    // leaves the index value as the one thing to object to.
    const uint16_t idx[4] = {0, 2, 7, 0};
    std::memcpy(buf.data(), pos, 36);
    std::memcpy(buf.data() + 36, idx, 8);
    std::string g = tinyGltf();
    // Seven is the length of "base64,". From there to the closing quote is the old data, and
    // base64 text contains no quote that could end it early.
    const size_t data = g.find("base64,") + 7;
    g.replace(data, g.find('"', data) - data, base64(buf));
    write("Meshes/BadIndex.gltf", g);
    eng::log::clearCaptured();
    eng::GameObject* o = eng::resources().instantiate("Meshes/BadIndex", scene_);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->findChild("Body")->getComponent<eng::MeshRenderer>()->mesh()->indices().empty());
    EXPECT_EQ(warningsMentioning("an index points past the last vertex"), 1);
}

TEST_F(Templates, AGltfBufferIsReadOnlyFromTheModelsOwnFolderAndNeverThroughAShell) {
    const std::string outside = write("secret.bin", std::string(44, '\0'));
    const std::string marker = (dir_ / "shell_ran").string();
    // The last two names hold shell commands that would create the marker file if a shell ever ran
    // them. The doubled backslashes leave an escaped quote in the JSON, so the decoded name
    // contains a real double quote.
    const std::string uris[] = {"../secret.bin", outside, "x\\\" $(touch " + marker + ") \\\"y.bin",
                                "`touch " + marker + "`"};
    int n = 0;
    for (const std::string& uri : uris) {
        std::string g = tinyGltf();
        const size_t at = g.find("data:application");
        g.replace(at, g.find('"', at) - at, uri);
        const std::string path = "Meshes/Sub/Uri" + std::to_string(++n);
        write(path + ".gltf", g);
        // Without its buffer the model gives no template at all, whereas wrong sizes inside a
        // readable buffer still give an object tree.
        EXPECT_EQ(eng::resources().objectTemplate(path), nullptr) << uri;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
