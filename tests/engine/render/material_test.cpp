// Materials, meshes and quality levels: the rules other layers rely on, no GL needed.

#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace {

// Builds materials, meshes and quality settings in memory and compares their state with exact
// values. The material cases follow a renderer's private copy and the queue a shader implies; the
// mesh cases look at the built-in shapes and at what set() keeps of a bad index list. The quality
// cases use a local QualitySettings instead of the global one, so switching levels here cannot
// leak into other tests.
TEST(Material, ARenderersOwnCopyIsNamedAsAnInstanceAndLeavesTheSharedOneAlone) {
    eng::Scene scene("test");
    auto shared = std::make_shared<eng::Material>("mtrl_MainA");
    auto* a = scene.createObject("a")->addComponent<eng::MeshRenderer>(eng::Mesh::cube(), shared);
    auto* b = scene.createObject("b")->addComponent<eng::MeshRenderer>(eng::Mesh::cube(), shared);
    ASSERT_EQ(a->materials().size(), 1u);
    EXPECT_EQ(a->material()->name(), "mtrl_MainA (Instance)");
    EXPECT_EQ(a->materials()[0]->name(), "mtrl_MainA (Instance)");  // copied only once
    // The colour goes to the copy that a holds, so neither the shared material nor b, which still
    // points at it, may change.
    a->material()->setColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), glm::vec4(1.0f));
    EXPECT_EQ(b->sharedMaterial(), shared.get());
}

TEST(Material, RenderQueueFollowsTheShaderUnlessSet) {
    struct Case {
        const char* shader;
        int set;
        int expected;
    } cases[] = {{"lit", -1, 2000},      {"unlit", -1, 2000}, {"sprite", -1, 3000},
                 {"sprite", 2041, 2041}, {"lit", 2031, 2031}, {"no-such", -1, 2000}};
    for (const Case& c : cases) {
        eng::Material m("m", c.shader);
        // A negative value in the table means the setter is not called, which leaves the shader's
        // default visible: 3000 for sprite, 2000 for the rest, an unknown name included.
        if (c.set >= 0) m.setRenderQueue(c.set);
        EXPECT_EQ(m.renderQueue(), c.expected) << c.shader;
    }
    EXPECT_TRUE(eng::Material("m", "sprite").isTransparent());
    EXPECT_FALSE(eng::Material("m", "no-such").isTransparent());
}

TEST(Mesh, BuiltInPrimitivesHaveUnitSizeAndFaceTheirWay) {
    const auto& cube = *eng::Mesh::cube();
    EXPECT_EQ(cube.bounds().min, glm::vec3(-0.5f));
    EXPECT_EQ(cube.bounds().max, glm::vec3(0.5f));
    EXPECT_EQ(cube.indices().size(), 36u);
    // Each face lies 0.5 from the centre, so the corner (0.5, 0.5, -0.5) with normal (0, 0, -1)
    // gives 0.5; an inward normal would give -0.5.
    for (const eng::Vertex& v : cube.vertices())  // every normal points out of its face
        EXPECT_NEAR(glm::dot(v.normal, v.position), 0.5f, 1e-5f);
    const auto& quad = *eng::Mesh::quad();
    EXPECT_EQ(quad.bounds().max - quad.bounds().min, glm::vec3(1, 1, 0));
    EXPECT_EQ(quad.vertices()[0].normal, glm::vec3(0, 0, -1));
}

TEST(Mesh, BadIndicesAreDroppedWithTheirTriangle) {
    eng::Mesh m;
    std::vector<eng::Vertex> v(3);
    m.set(v, {0, 1, 2, 0, 1, 7, 2, 1});  // second triangle out of range, a loose pair
    EXPECT_EQ(m.indices().size(), 3u);
    // The submesh count has to shrink with the index list: left at 8, a draw would run past the 3
    // indices that remain.
    EXPECT_EQ(m.subMeshes()[0].indexCount, 3u);
}

TEST(Quality, LevelsSwitchByIndexAndByName) {
    eng::QualitySettings q;
    ASSERT_GE(q.levelCount(), 3);
    EXPECT_TRUE(q.setLevelByName("very-low"));
    EXPECT_EQ(q.level(), 0);
    EXPECT_LT(q.current().renderScale, 1.0f);
    EXPECT_FALSE(q.setLevelByName("cinematic"));
    EXPECT_EQ(q.level(), 0);
    // An index past the end is clamped to the last level, unlike an unknown name, which is refused
    // and changes nothing.
    q.setLevel(99);
    EXPECT_EQ(q.level(), q.levelCount() - 1);
    EXPECT_GT(q.current().msaaSamples, 0);
    EXPECT_GT(q.current().drawDistance, q.levels()[0].drawDistance);
}

// The start-up level by device: software rasterisers and weak GPUs never get multisampling.
TEST(Quality, LevelForDevice) {
    eng::QualitySettings q;
    struct Case {
        const char* renderer;
        int cores;
        const char* level;
    };
    // Core count matters as well as the name: the same rasteriser gets Medium with 2 or 16 cores
    // but Low with 1. An empty name ends at Very High.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 2, "Medium"},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 16, "Medium"},
        {"llvmpipe (LLVM 15.0.6, 128 bits)", 1, "Low"},
        {"softpipe", 4, "Medium"},
        {"Google SwiftShader", 8, "Medium"},
        {"Mesa DRI Intel(R) HD Graphics 4000 (IVB GT2)", 4, "High"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, "Very High"},
        {"Mali-400 MP", 4, "Low"},
        {"Adreno (TM) 306", 4, "Low"},
        {"Adreno (TM) 640", 8, "Very High"},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", 8, "Very High"},
        {"", 4, "Very High"},
    };
    for (const Case& c : cases) {
        const int level = q.levelForDevice({c.renderer, c.cores});
        ASSERT_GE(level, 0) << c.renderer;
        EXPECT_EQ(q.levels()[level].name, c.level) << c.renderer << ", " << c.cores << " cores";
        if (eng::QualitySettings::isSoftwareRenderer(c.renderer)) {
            EXPECT_EQ(q.levels()[level].msaaSamples, 0) << c.renderer;
        }
    }
    EXPECT_EQ(q.level(), 4) << "choosing does not switch";
}

}  // namespace
