// A steady scene costs no heap allocation per frame in the draw path.

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/gl_fixture.h"

namespace {
// Read by counted on every allocation, so only what runs while it is true adds to the total. Both
// variables are atomic because operator new may be called from any thread, and
// constant-initialised, so allocations made before main already find them ready.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Every plain allocation form goes through these, so that pairs always match.
namespace {
// A request for 0 bytes becomes one for 1, because malloc(0) may return null and the throwing
// forms would take that for a failure. Counting only bumps an atomic and so cannot allocate and
// call itself again.
void* counted(std::size_t n) {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

class SteadyFrame : public GlTest {};

TEST_F(SteadyFrame, DrawingAnUnchangedSceneAllocatesNothing) {
    eng::Scene scene("steady");
    eng::GameObject* cam = scene.createObject("goCamera");
    cam->transform().setPosition({0, 3, -8});
    cam->transform().setRotation(eng::lookRotation({0, -3, 8}));
    cam->addComponent<eng::Camera>();
    scene.createObject("goLight")->addComponent<eng::Light>();
    auto shared = std::make_shared<eng::Material>("mtShared");
    // Rows of eight: i = 13 stands at x = 5 - 4 = 1, z = 1. All start on one material, and
    // material() gives an object its own. The 20 odd cubes and the even multiples of five (0, 10,
    // 20, 30) take one, leaving 16 on the shared material.
    for (int i = 0; i < 40; ++i) {
        eng::GameObject* o = scene.createObject("goCube");
        o->transform().setPosition({float(i % 8) - 4.0f, 0, float(i / 8)});
        auto* r = o->addComponent<eng::MeshRenderer>(eng::Mesh::cube(), shared);
        if (i % 2) r->material()->setColor({1, 0, 0, 1});
        if (i % 5 == 0) r->material()->setShader(eng::shaders::kSprite);
    }
    auto* text = scene.createObject("goText")->addComponent<eng::TextMesh>();
    text->setText("Güç 100");
    auto* line = scene.createObject("goBorders")->addComponent<eng::LineRenderer>();
    line->setPositions({{-3, 0.2f, 0}, {-3, 0.2f, 4}, {3, 0.2f, 4}, {3, 0.2f, 0}});
    line->loop = true;
    line->widthMultiplier = 0.1f;
    eng::UiDrawList ui;
    eng::UiDrawCommand label;
    label.kind = eng::UiDrawCommand::Kind::Text;
    label.text = "Şehir Işıkları";
    label.corners[0] = {0, 40};
    label.corners[1] = {0, 0};
    label.corners[2] = {150, 0};
    label.corners[3] = {150, 40};
    ui.commands.push_back(label);

    auto frame = [&] {
        renderer_->renderScene(kW, kH, target_->framebuffer());
        renderer_->drawUi(ui, kW, kH, target_->framebuffer());
    };
    for (int i = 0; i < 3; ++i) frame();  // uploads, shader compiles, buffers grow
    // Reset only after the warm-up frames and before counting starts, so the five frames below are
    // measured from zero.
    allocations = 0;
    counting = true;
    for (int i = 0; i < 5; ++i) frame();
    counting = false;
    // Counting is already off here, so anything the test framework allocates for its report stays
    // out of the total.
    EXPECT_EQ(allocations.load(), 0);
    // Frames that drew nothing would also allocate nothing, so this keeps the zero above
    // meaningful.
    EXPECT_GT(renderer_->stats().drawCalls, 0);
}

}  // namespace
