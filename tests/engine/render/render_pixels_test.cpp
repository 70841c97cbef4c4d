// The 3D pass, checked on real pixels drawn offscreen.

#include <algorithm>
#include <array>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

using eng::GameObject;
using eng::Material;
using eng::Mesh;
using eng::MeshRenderer;

// The renderer is shared by the whole suite, but each test has its own scene, filled through these
// helpers and then drawn and read back with render().
class RenderPixels : public GlTest {
  protected:
    // The second argument is a point to look at, not a direction, and must differ from the
    // position. The black background makes every pixel that nothing covers read as 0.
    eng::Camera* camera(const glm::vec3& pos, const glm::vec3& lookAt) {
        GameObject* o = scene_->createObject("goCamera");
        o->transform().setPosition(pos);
        o->transform().setRotation(eng::lookRotation(lookAt - pos));
        auto* c = o->addComponent<eng::Camera>();
        c->backgroundColor = {0, 0, 0, 1};
        return c;
    }
    // Each object gets its own material, so a test can change the colour, queue or texture of one
    // without touching the others. A negative queue leaves the material's queue as it is.
    MeshRenderer* object(std::shared_ptr<Mesh> mesh, const glm::vec3& pos, const glm::vec4& color,
                         const char* shader, int queue = -1) {
        GameObject* o = scene_->createObject("goThing");
        o->transform().setPosition(pos);
        auto mat = std::make_shared<Material>("mtThing", shader);
        mat->setColor(color);
        if (queue >= 0) mat->setRenderQueue(queue);
        return o->addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    }
    // A fresh scene: the old one's objects leave the renderer's lists with it.
    void freshScene() { scene_ = std::make_unique<eng::Scene>("test"); }
    // Owns the objects behind the raw pointers that the helpers return, so a pointer taken before
    // freshScene() must not be used after it.
    std::unique_ptr<eng::Scene> scene_ = std::make_unique<eng::Scene>("test");
};

// Sum of the colour channels, 0 to 765; alpha is left out.
int brightness(const glm::ivec4& c) {
    return c.r + c.g + c.b;
}

TEST_F(RenderPixels, LitCubeFacesDifferInBrightnessByTheirAngleToTheLight) {
    // From this corner exactly the three faces listed below are turned to the camera: +x, +y and
    // -z.
    eng::Camera* cam = camera({3, 3, -3}, {0, 0, 0});
    GameObject* sun = scene_->createObject("goLight");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->addComponent<eng::Light>()->color = glm::vec3(0.6f);  // no face saturates
    object(Mesh::cube(), {0, 0, 0}, {1, 1, 1, 1}, eng::shaders::kLit);
    render();

    // The light travels along its forward axis, so a face is lit by the angle between its normal
    // and the opposite direction.
    const glm::vec3 light = sun->transform().forward();
    struct Face {
        glm::vec3 normal;
        int seen;
        float lit;
    } faces[3] = {{{1, 0, 0}, 0, 0}, {{0, 1, 0}, 0, 0}, {{0, 0, -1}, 0, 0}};
    for (Face& f : faces) {
        // Half a normal from the cube's centre is the middle of that face, well away from its
        // edges.
        f.seen = brightness(atWorld(*cam, f.normal * 0.5f));
        f.lit = std::max(0.0f, glm::dot(f.normal, -light));
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            // The margin is on the sum of three channels, about 5 in each. It rules out near ties,
            // for which the comparison of orders below would mean little.
            EXPECT_GT(std::abs(faces[a].seen - faces[b].seen), 15) << a << " vs " << b;
            EXPECT_EQ(faces[a].lit > faces[b].lit, faces[a].seen > faces[b].seen)
                << "face " << a << " vs " << b;
        }
}

TEST_F(RenderPixels, AnObjectToTheRightOfTheCameraIsDrawnOnTheRight) {
    camera({0, 0, -5}, {0, 0, 0});
    object(Mesh::cube(), {1.5f, 1.0f, 0}, {1, 0, 0, 1}, eng::shaders::kUnlit);
    render();
    // The mean position of the red pixels is compared with the middle of the picture. Rows count
    // from the top, so an object higher up has a smaller y.
    int sumX = 0, sumY = 0, n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (at(x, y).r > 128) sumX += x, sumY += y, ++n;
    // Also guards the divisions below against a picture with no red in it.
    ASSERT_GT(n, 0);
    EXPECT_GT(sumX / n, kW / 2);  // +x is right
    EXPECT_LT(sumY / n, kH / 2);  // +y is up
}

TEST_F(RenderPixels, SpriteBlendsOverWhatIsBehindIt) {
    eng::Camera* cam = camera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* back = object(Mesh::quad(), {0, 0, 0}, {1, 0, 0, 1}, eng::shaders::kUnlit);
    // Large enough to fill the view, so the sprite has red behind it everywhere.
    back->transform().setLocalScale({20, 20, 1});
    object(Mesh::quad(), {0, 0, -1}, {0, 0, 1, 0.5f}, eng::shaders::kSprite);
    render();
    // Half blue over full red leaves half of each, about 128. The second point is outside the
    // sprite and must keep the red unchanged.
    const glm::ivec4 mixed = atWorld(*cam, {0, 0, -1});
    EXPECT_NEAR(mixed.r, 128, 6);
    EXPECT_NEAR(mixed.g, 0, 3);
    EXPECT_NEAR(mixed.b, 128, 6);
    const glm::ivec4 plain = atWorld(*cam, {2, 2, 0});
    EXPECT_EQ(plain, glm::ivec4(255, 0, 0, 255));
}

TEST_F(RenderPixels, ASingleChannelPictureIsWhiteWithItsValueAsAlpha) {
    eng::Camera* cam = camera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* back = object(Mesh::quad(), {0, 0, 0}, {1, 0, 0, 1}, eng::shaders::kUnlit);
    back->transform().setLocalScale({20, 20, 1});
    // Three texels across a sprite in front: full, none and half coverage.
    auto tex = std::make_shared<eng::Texture>("Coverage", 3, 1, std::vector<uint8_t>{255, 0, 128},
                                              eng::PixelFormat::Coverage8);
    // Linear filtering would mix neighbouring texels; point sampling keeps 255, 0 and 128 apart.
    tex->setFilter(eng::FilterMode::Point);
    MeshRenderer* sprite = object(Mesh::quad(), {0, 0, -1}, {1, 1, 1, 1}, eng::shaders::kSprite);
    // Three units wide for three texels, so their centres lie at x = -1, 0 and 1, the points read
    // below.
    sprite->transform().setLocalScale({3, 1, 1});
    sprite->sharedMaterial()->setMainTexture(tex);
    render();
    EXPECT_EQ(atWorld(*cam, {-1, 0, -1}), glm::ivec4(255, 255, 255, 255));
    EXPECT_EQ(atWorld(*cam, {0, 0, -1}), glm::ivec4(255, 0, 0, 255));
    const glm::ivec4 half = atWorld(*cam, {1, 0, -1});
    // White over red has full red on both sides of the blend, so only green and blue show the half
    // coverage.
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 128, 3);
    EXPECT_NEAR(half.b, 128, 3);
}

TEST_F(RenderPixels, TransparentSurfacesDrawBackToFront) {
    eng::Camera* cam = camera({0, 0, -5}, {0, 0, 0});
    // Created near first: only a back-to-front order lets the far one show underneath.
    object(Mesh::quad(), {0, 0, -1}, {0, 1, 0, 0.5f}, eng::shaders::kSprite);
    // The far quad is fully opaque: blended last it would wipe out the green. In the right order
    // half green over full red gives about 128 in both channels.
    object(Mesh::quad(), {0, 0, 0}, {1, 0, 0, 1.0f}, eng::shaders::kSprite);
    render();
    const glm::ivec4 c = atWorld(*cam, {0, 0, -1});
    EXPECT_NEAR(c.r, 128, 6);
    EXPECT_NEAR(c.g, 128, 6);
}

TEST_F(RenderPixels, BlendedSurfacesOfOnePictureShareADrawOnlyWhereTheOrderCannotShow) {
    // Both textures hold the same white texel and the tint comes from the material. They are still
    // two separate textures, which is what keeps red and green draws apart.
    const std::vector<uint8_t> white = {255, 255, 255, 255};
    auto red = std::make_shared<eng::Texture>("Red", 1, 1, white);
    auto green = std::make_shared<eng::Texture>("Green", 1, 1, white);
    auto blended = [&](const glm::vec3& pos, const std::shared_ptr<eng::Texture>& tex,
                       const glm::vec4& color) {
        // Every surface has a material of its own, so sharing a draw depends on equal state and
        // not on using the same material object.
        MeshRenderer* r = object(Mesh::quad(), pos, color, eng::shaders::kSprite);
        r->sharedMaterial()->setMainTexture(tex);
    };
    const glm::vec4 halfRed{1, 0, 0, 0.5f}, halfGreen{0, 1, 0, 0.5f};
    // Apart on screen: the two red ones are drawn together, before the green one between.
    eng::Camera* cam = camera({0, 0, -10}, {0, 0, 0});
    // Depths 2, 1 and 0 seen from z = -10 give the back-to-front order red, green, red. That would
    // be three draws if the second red could not move past the green.
    blended({-3, 0, 2}, red, halfRed);
    blended({0, 0, 1}, green, halfGreen);
    blended({3, 0, 0}, red, halfRed);
    render();
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_NEAR(atWorld(*cam, {3, 0, 0}).r, 128, 6);

    // Overlapping: the near red one must stay over the green one.
    freshScene();
    cam = camera({0, 0, -10}, {0, 0, 0});
    blended({0, 0, 2}, red, halfRed);
    // The quads are one unit wide: green spans 0.1 to 1.1 and the near red 0.7 to 1.7, so they
    // overlap and the near red may not move ahead of the green.
    blended({0.6f, 0, 1}, green, halfGreen);
    blended({1.2f, 0, 0}, red, halfRed);
    render();
    EXPECT_EQ(renderer_->stats().drawCalls, 3);
    const glm::ivec4 c = atWorld(*cam, {0.9f, 0, 0});  // near red over green, far red not here
    // Half green on black is 128, and half red over it leaves 128 red and 64 green. With the two
    // swapped the numbers would be the other way round.
    EXPECT_NEAR(c.r, 128, 6);
    EXPECT_NEAR(c.g, 64, 6);
}

TEST_F(RenderPixels, ALineOnTheTopQueuesSurfaceIsNotPushedBackWithTheLowerQueues) {
    eng::Camera* cam = camera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* top = object(Mesh::quad(), {0, 0, 0}, {1, 0, 0, 1}, eng::shaders::kUnlit, 2021);
    top->transform().setLocalScale({20, 20, 1});
    // Stands off to the side of the sampled point; it is here so that the scene holds a queue
    // below the red surface's.
    object(Mesh::cube(), {-3, 2, 0}, {0, 0, 1, 1}, eng::shaders::kUnlit, 2000);  // a lower queue
    auto* line = scene_->createObject("goLine")->addComponent<eng::LineRenderer>();
    // The line lies exactly in the surface's plane, so any push away from the camera would hide it
    // behind the red.
    line->positions = {{-1, 0, 0}, {1, 0, 0}};  // on the red surface
    line->widthMultiplier = 0.5f;
    line->startColor = line->endColor = {0, 1, 0, 1};
    render();
    EXPECT_EQ(atWorld(*cam, {0, 0, 0}), glm::ivec4(0, 255, 0, 255));
}

TEST_F(RenderPixels, TheSceneUnderTheInterfacesOpaqueRectanglesIsNotDrawn) {
    camera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* wall = object(Mesh::quad(), {0, 0, 0}, {1, 0, 0, 1}, eng::shaders::kUnlit);
    wall->transform().setLocalScale({50, 50, 1});
    eng::UiDrawList overlay;
    // Covers pixels 20 to 59 in both directions; the point at 40, 40 is in its middle.
    overlay.commands.push_back(uiRect(20, 20, 40, 40, {0, 0, 1, 1}));      // opaque: hides the wall
    overlay.commands.push_back(uiRect(100, 20, 40, 40, {0, 0, 1, 0.5f}));  // the wall shows
    // The list passed here only masks the scene and is not drawn: the half transparent rectangle
    // leaves pure red at 120, 40, and the opaque one leaves no blue.
    renderer_->renderScene(kW, kH, target_->framebuffer(), &overlay);
    eng::readFramebuffer(target_->framebuffer(), kW, kH, pixels_);
    EXPECT_EQ(at(40, 40), glm::ivec4(0, 0, 0, 255));    // the camera's background
    // The masked area is slightly smaller than the rectangle, so the scene still reaches under its
    // border and no gap can show there.
    EXPECT_EQ(at(21, 21), glm::ivec4(255, 0, 0, 255));  // a pixel in from the edge: drawn
    EXPECT_EQ(at(10, 40), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(at(120, 40), glm::ivec4(255, 0, 0, 255));
    // Once the interface is drawn over it, the picture is the one without the mask.
    renderUi(overlay);
    EXPECT_EQ(at(21, 21), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(at(40, 40), glm::ivec4(0, 0, 255, 255));
}

TEST_F(RenderPixels, HigherRenderQueueDrawsOverACoplanarSurface) {
    // The first quad is red and the second green. The first two cases swap only the queues, so the
    // order of creation cannot explain the result; the others mix shaders.
    struct Case {
        int firstQueue;
        const char* firstShader;
        int secondQueue;
        const char* secondShader;
        bool firstWins;
    } cases[] = {
        {2031, eng::shaders::kUnlit, 2021, eng::shaders::kUnlit, true},
        {2021, eng::shaders::kUnlit, 2031, eng::shaders::kUnlit, false},
        {2041, eng::shaders::kSprite, 2031, eng::shaders::kUnlit, true},
        {2021, eng::shaders::kUnlit, 2041, eng::shaders::kLit, false},
    };
    for (const Case& k : cases) {
        freshScene();
        // Looks almost straight down. The tiny z offset keeps the view direction from being
        // parallel to the vertical axis, where the camera's roll would be undefined.
        eng::Camera* cam = camera({0, 5, 0}, {0, 0, 0.001f});
        // Flat on the ground like the district's sectors, roads and shadows.
        MeshRenderer* a =
            object(Mesh::quad(), {0, 0, 0}, {1, 0, 0, 1}, k.firstShader, k.firstQueue);
        MeshRenderer* b =
            object(Mesh::quad(), {0, 0, 0}, {0, 1, 0, 1}, k.secondShader, k.secondQueue);
        // Tips both quads into the ground plane at the same height, so their depth is equal and
        // only the queue can decide.
        for (MeshRenderer* r : {a, b}) r->transform().setEulerAngles({90, 0, 0});
        render();
        const glm::ivec4 c = atWorld(*cam, {0, 0, 0});
        // The channels are compared rather than matched exactly, because the lit quad has no light
        // in this scene and need not reach full green.
        if (k.firstWins)
            EXPECT_GT(c.r, c.g) << k.firstQueue << " over " << k.secondQueue;
        else
            EXPECT_GT(c.g, c.r) << k.secondQueue << " over " << k.firstQueue;
    }
}

TEST_F(RenderPixels, AnOverlaySurfaceShowsThroughAWallInFrontOfItAndAnOrdinaryOneDoesNot) {
    for (const int queue : {eng::queues::kGeometry, eng::queues::kOverlay}) {
        freshScene();
        eng::Camera* cam = camera({0, 0, -5}, {0, 0, 0});
        // The wall stands between the camera at z = -5 and the cube at the origin, and the sampled
        // pixel lies on the line through both.
        MeshRenderer* wall = object(Mesh::quad(), {0, 0, -2}, {1, 0, 0, 1}, eng::shaders::kUnlit);
        wall->transform().setLocalScale({20, 20, 1});
        object(Mesh::cube(), {0, 0, 0}, {0, 1, 0, 1}, eng::shaders::kUnlit, queue);
        render();
        const glm::ivec4 c = atWorld(*cam, {0, 0, -2});
        if (queue == eng::queues::kOverlay)
            EXPECT_GT(c.g, c.r) << "the overlay cube is hidden by the wall";
        else
            EXPECT_GT(c.r, c.g) << "an ordinary cube shows through the wall";
    }
}

TEST_F(RenderPixels, AnUploadedPictureLetsItsPixelsGoAndReadsThemAgainForTheNextUpload) {
    eng::Camera* cam = camera({0, 0, -5}, {0, 0, 0});
    const std::vector<uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255,
                                        0, 255, 0, 255, 0, 255, 0, 255};  // 2 x 2
    auto tex = std::make_shared<eng::Texture>("Green", 2, 2, green);
    int reads = 0;
    // Returns the same pixels on request and counts the requests. It refers to local variables, so
    // it can be called only while this test body runs.
    tex->setPixelSource([&] {
        ++reads;
        return green;
    });
    MeshRenderer* quad = object(Mesh::quad(), {0, 0, 0}, {1, 1, 1, 1}, eng::shaders::kUnlit);
    quad->transform().setLocalScale({20, 20, 1});
    quad->sharedMaterial()->setMainTexture(tex);
    render();
    EXPECT_EQ(atWorld(*cam, {0, 0, 0}), glm::ivec4(0, 255, 0, 255));
    // The first upload uses the pixels given to the constructor and then drops them, since the
    // source can supply them again. That is why no read has been counted yet.
    EXPECT_FALSE(tex->pixelsHeld());
    EXPECT_EQ(reads, 0);
    // A change of sampling is a new upload: the pixels are read again, and let go again.
    tex->setFilter(eng::FilterMode::Point);
    render();
    EXPECT_EQ(atWorld(*cam, {0, 0, 0}), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(tex->pixelsHeld());
    // Pixels set by code have no source: they stay.
    tex->setPixels(2, 2, green);
    render();
    EXPECT_TRUE(tex->pixelsHeld());
}

TEST_F(RenderPixels, CulledObjectsAreNotDrawnAndSharedStateIsBatched) {
    camera({0, 0, -10}, {0, 0, 0});
    auto shared = std::make_shared<Material>("mtShared", eng::shaders::kLit);
    for (int i = 0; i < 50; ++i) {
        GameObject* o = scene_->createObject("goCube");
        // Ten columns and five rows, one unit apart, 15 units ahead of the camera, so all 50 cubes
        // are in view.
        o->transform().setPosition({float(i % 10) - 5.0f, float(i / 10) - 2.0f, 5.0f});
        o->addComponent<MeshRenderer>(Mesh::cube(), shared);
    }
    GameObject* behind = scene_->createObject("goBehind");
    // The camera stands at z = -10 and looks along +z, so this cube is behind it and must count as
    // culled.
    behind->transform().setPosition({0, 0, -30});
    behind->addComponent<MeshRenderer>(Mesh::cube(), shared);
    render();
    EXPECT_EQ(renderer_->stats().visibleObjects, 50);
    EXPECT_EQ(renderer_->stats().culledObjects, 1);
    // All visible cubes share one mesh and one material, so they go out in a single draw.
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

// A surface of flat quads (corners in order around each), every triangle turned so that it winds
// counter-clockwise seen from the side away from `inside`: the way the models are written.
std::shared_ptr<Mesh> outwardFaces(const std::vector<std::array<glm::vec3, 4>>& quads,
                                   const glm::vec3& inside) {
    std::vector<eng::Vertex> v;
    std::vector<uint32_t> idx;
    // Takes its corners by value, so the swap stays local. The corners must not lie on one line,
    // or the normal cannot be normalized.
    auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // A normal pointing towards the inside point means the triangle winds the wrong way. The
        // cube's top, from corners 2, 3 and 7, first gives (0, -1, 0); its dot product with the
        // triangle's centre is -0.5, so two corners are swapped and the normal becomes (0, 1, 0).
        if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) std::swap(b, c), n = -n;
        for (const glm::vec3& p : {a, b, c}) {
            // Every triangle gets three vertices of its own, so that each keeps its flat normal;
            // the index is taken before the vertex is added.
            idx.push_back(static_cast<uint32_t>(v.size()));
            v.push_back({p, n, {0, 0}});
        }
    };
    for (const auto& q : quads) {
        // Both halves share the diagonal from the first to the third corner, which is why the
        // corners must be given in order around the quad.
        tri(q[0], q[1], q[2]);
        tri(q[0], q[2], q[3]);
    }
    auto mesh = std::make_shared<Mesh>("Outward");
    mesh->set(std::move(v), std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> outwardCube() {
    glm::vec3 c[8];
    // The bits of i choose the side on x, y and z: corner 5 is binary 101, so (0.5, -0.5, 0.5).
    // Going round a face therefore means 0, 1, 3, 2 and not counting upwards.
    for (int i = 0; i < 8; ++i)
        c[i] = {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    return outwardFaces({{c[0], c[1], c[3], c[2]},
                         {c[4], c[5], c[7], c[6]},
                         {c[0], c[2], c[6], c[4]},
                         {c[1], c[3], c[7], c[5]},
                         {c[0], c[1], c[5], c[4]},
                         {c[2], c[3], c[7], c[6]}},
                        glm::vec3(0.0f));
}

// A 1 x 1 square in the x-y plane whose front faces -z.
std::shared_ptr<Mesh> squareFacingMinusZ() {
    // The inside point lies on the +z side, so both triangles are turned to face -z.
    return outwardFaces({{glm::vec3(-0.5f, -0.5f, 0), glm::vec3(0.5f, -0.5f, 0),
                          glm::vec3(0.5f, 0.5f, 0), glm::vec3(-0.5f, 0.5f, 0)}},
                        {0, 0, 1});
}

class FacePixels : public RenderPixels {
  protected:
    // A camera at `eye` looking along +z or -z, lit from behind it: a face turned to it shows
    // its full colour, a face seen from behind (its normal turned away) only the ambient light.
    eng::Camera* litCamera(const glm::vec3& eye, float lookZ) {
        // Ambient 0.3 and light 0.7 add up to exactly full white on a face turned to the camera.
        // The base fixture restores the settings after each test.
        eng::renderSettings().ambient = glm::vec3(0.3f);
        GameObject* sun = scene_->createObject("goLight");
        sun->transform().setRotation(eng::lookRotation({0, 0, lookZ}));
        sun->addComponent<eng::Light>()->color = glm::vec3(0.7f);
        return camera(eye, eye + glm::vec3(0, 0, lookZ));
    }
    // A negative scale component mirrors the mesh. The mesh may be shared between calls, while the
    // sidedness is set on this object's own material.
    MeshRenderer* surface(std::shared_ptr<Mesh> mesh, const glm::vec3& pos, const glm::vec3& scale,
                          bool doubleSided) {
        MeshRenderer* r = object(std::move(mesh), pos, {1, 1, 1, 1}, eng::shaders::kLit);
        r->transform().setLocalScale(scale);
        r->material()->setDoubleSided(doubleSided);
        return r;
    }
};

enum class Seen { Front, Back, Nothing };

// A front gives 255, a back about 0.3 * 255 = 76 and the background 0, so the limits of 240 and 40
// leave room for rounding.
Seen seenAs(const glm::ivec4& c) {
    if (c.r > 240) return Seen::Front;  // 0.3 + 0.7 of white
    if (c.r > 40) return Seen::Back;    // the ambient 0.3 only
    return Seen::Nothing;               // the black background
}

TEST_F(FacePixels, SingleSidedSurfacesShowOnlyTheirFrontAndDoubleSidedOnesBothSides) {
    // A mirror reverses the winding, which must be made up for or the front would be culled; two
    // mirrors cancel out. From the centre of a cube scaled by 6 the walls are 3 units away and
    // show their backs, which only double-sided surfaces draw.
    struct Case {
        const char* what;
        bool cube;
        glm::vec3 scale;
        bool doubleSided;
        glm::vec3 eye;
        float lookZ;
        Seen seen;
    } cases[] = {
        {"a cube from outside", true, {1, 1, 1}, false, {0, 0, -4}, 1, Seen::Front},
        {"a mirrored cube from outside", true, {-1, 1, 1}, false, {0, 0, -4}, 1, Seen::Front},
        {"a cube mirrored twice", true, {-1, -1, 1}, false, {0, 0, -4}, 1, Seen::Front},
        {"a cube from inside", true, {6, 6, 6}, false, {0, 0, 0}, 1, Seen::Nothing},
        {"a mirrored cube from inside", true, {6, 6, -6}, false, {0, 0, 0}, 1, Seen::Nothing},
        {"a double-sided cube from inside", true, {6, 6, 6}, true, {0, 0, 0}, 1, Seen::Back},
        {"a square from its front", false, {1, 1, 1}, false, {0, 0, -4}, 1, Seen::Front},
        {"a square from behind", false, {1, 1, 1}, false, {0, 0, 4}, -1, Seen::Nothing},
        {"a double-sided square from behind", false, {1, 1, 1}, true, {0, 0, 4}, -1, Seen::Back},
    };
    for (const Case& c : cases) {
        freshScene();
        eng::Camera* cam = litCamera(c.eye, c.lookZ);
        surface(c.cube ? outwardCube() : squareFacingMinusZ(), {0, 0, 0}, c.scale, c.doubleSided);
        render();
        // A point one unit ahead of the eye projects to the middle of the picture, whatever
        // surface is seen there.
        EXPECT_EQ(seenAs(atWorld(*cam, c.eye + glm::vec3(0, 0, c.lookZ))), c.seen) << c.what;
    }
}

TEST_F(FacePixels, AMirroredCopyBesideThePlainOneIsDrawnFromItsFrontToo) {
    eng::Camera* cam = litCamera({0, 0, -6}, 1);
    // One mesh and one state: without the mirror they would share a draw.
    auto cube = outwardCube();
    surface(cube, {-1.2f, 0, 0}, {1, 1, 1}, false);
    surface(cube, {1.2f, 0, 0}, {-1, 1, 1}, false);
    render();
    // The cubes' near faces are at z = -0.5, so these points are the middles of the faces turned
    // to the camera.
    EXPECT_EQ(seenAs(atWorld(*cam, {-1.2f, 0, -0.5f})), Seen::Front);
    EXPECT_EQ(seenAs(atWorld(*cam, {1.2f, 0, -0.5f})), Seen::Front);
    EXPECT_EQ(renderer_->stats().drawCalls, 2);  // one per side of the mirror
}

// Lit pixels of a text drawn white on black, as a mask.
struct TextMask {
    // Number of pixels brighter than the threshold in draw().
    int count = 0;
    // Mean column of those pixels, in pixels from the left; stays 0 when there are none.
    float centroidX = 0;
};

class TextPixels : public RenderPixels {
  protected:
    // Draws one text alone in a new scene. Font size, scale and camera are the same for each call,
    // so ink counts of different texts can be compared.
    TextMask draw(const std::string& text) {
        freshScene();
        camera({0, 0, -3}, {0, 0, 0});
        GameObject* o = scene_->createObject("goText");
        auto* t = o->addComponent<eng::TextMesh>();
        t->setText(text);
        t->setFontSize(40);
        t->setCharacterSize(0.3f);
        t->setAnchor(eng::TextAlign::MiddleCenter);
        render();
        TextMask m;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (at(x, y).r > 100) {
                    ++m.count;
                    m.centroidX += float(x);
                }
        if (m.count) m.centroidX /= float(m.count);
        return m;
    }
};

TEST_F(TextPixels, TurkishLettersShowTheirOwnMarks) {
    struct Pair {
        const char* turkish;
        const char* plain;
    } pairs[] = {{"İ", "I"}, {"Ğ", "G"}, {"ğ", "g"}, {"Ş", "S"}, {"ş", "s"}, {"Ç", "C"},
                 {"ç", "c"}, {"Ö", "O"}, {"ö", "o"}, {"Ü", "U"}, {"ü", "u"}};
    for (const Pair& p : pairs) {
        const TextMask t = draw(p.turkish), l = draw(p.plain);
        // Makes sure the plain letter was drawn at all. A marked letter that lost its mark would
        // have only the plain one's ink and fail the next check.
        EXPECT_GT(l.count, 20) << p.plain;
        EXPECT_GT(t.count, l.count) << p.turkish << " shows no more ink than " << p.plain;
    }
    // The dotless i has less ink than the dotted one.
    EXPECT_LT(draw("ı").count, draw("i").count);
}

TEST_F(TextPixels, TextReadsLeftToRightFacingTheCamera) {
    // A narrow letter then a wide one: the ink sits right of the centre unless mirrored.
    EXPECT_GT(draw("ı   Ş").centroidX, kW / 2.0f + 8.0f);
    // The reversed text has to lean the other way. Together the two checks, beyond column 88 and
    // before column 72, rule out a text that is merely off centre.
    EXPECT_LT(draw("Ş   ı").centroidX, kW / 2.0f - 8.0f);
}

}  // namespace
