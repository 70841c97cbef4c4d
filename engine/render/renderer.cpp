/*
 * Draws the scene of registered meshes, texts, lines and effects, once for each enabled camera,
 * into a framebuffer. init has to succeed with a current context before renderScene draws
 * anything. renderScene sizes the 3D pass from the quality level, runs the cameras by depth and
 * copies an offscreen result to the target. For each camera, collect fills draws_ and order_, and
 * drawSorted sorts them, uploads one instance record per entry and draws neighbours of equal state
 * in one call. Those lists are refilled for each camera, so their contents hold only within one
 * renderCamera.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_merge.h"
#include "engine/render/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/gpu_release.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/shader_sources.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {

// 16 floats of matrix and 4 of colour, 80 bytes in all. The copies in drawSorted and its pointers
// for attributes 3 to 7 rely on this layout.
constexpr size_t kInstanceFloats = 20;  // model matrix, colour
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
constexpr size_t kLineFloats = 7;  // position, colour

// A capability that a non-zero value turns on (after `apply` sets the value) and zero off; an
// unchanged value costs no call.
template <class T, class Apply>
void switchState(GLenum capability, T& current, T wanted, Apply apply) {
    if (wanted == current) return;
    if (wanted == T{}) {
        glDisable(capability);
    } else {
        // Enabled only when coming from zero; going from 1 to 2 just applies the new value.
        // `current` must agree with the GL state before the first call, or a needed call is
        // skipped.
        if (current == T{}) glEnable(capability);
        apply(wanted);
    }
    current = wanted;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // GL names mean something only in the context that made them. Once the epoch has moved on, the
    // same numbers may belong to objects of the newer context, so nothing is deleted.
    if (!initialized_ || epoch_ != gpu::contextEpoch()) return;
    drainReleases();
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (lineVbo_) glDeleteBuffers(1, &lineVbo_);
    if (lineVao_) glDeleteVertexArrays(1, &lineVao_);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (smoothVao_) glDeleteVertexArrays(1, &smoothVao_);
    // Both samplers are generated together in init, so the first one tells whether the pair
    // exists.
    if (nearestSamplers_[0]) glDeleteSamplers(2, nearestSamplers_);
    releaseEffects();
}

bool Renderer::init(bool gles) {
    // The context says which language it speaks, whatever the caller asked for.
    gles = gles || !epoxy_is_desktop_gl();
    gles_ = gles;
    softwareRasterizer_ = QualitySettings::isSoftwareRenderer(deviceName());
    // Begun before any GL object is made: uploadMesh compares a mesh's epoch with this one to tell
    // whether its buffers belong to this context.
    gpu::beginContextEpoch();
    epoch_ = gpu::contextEpoch();
    static const char* const defines[3] = {"#define LIT 1\n", "#define UNLIT 1\n",
                                           "#define SPRITE 1\n"};
    std::string error;
    // Two programs for each shader kind, plain then textured, with `defines` in the order of
    // ShaderKind. drawSorted computes the same index as kind * 2 plus 1 for a texture, so a
    // textured sprite uses 2 * 2 + 1 = 5. A new kind or a changed order has to be made in both
    // places.
    for (int i = 0; i < kSurfacePrograms; ++i) {
        SurfaceProgram& s = surface_[i];
        const std::string define =
            std::string(defines[i / 2]) + (i % 2 ? "#define TEXTURED 1\n" : "");
        if (!s.program.build(glsl::kSurfaceVertex, glsl::kSurfaceFragment, define, gles, error)) {
            log::error("renderer: surface shader does not build: " + error);
            return false;
        }
        s.viewProj = s.program.uniform("uViewProj");
        s.texST = s.program.uniform("uTexST");
        s.texture = s.program.uniform("uTexture");
        s.lightDir = s.program.uniform("uLightDir");
        s.lightColor = s.program.uniform("uLightColor");
        s.ambient = s.program.uniform("uAmbient");
        s.fogColor = s.program.uniform("uFogColor");
        s.fog = s.program.uniform("uFog");
        s.cameraPos = s.program.uniform("uCameraPos");
        s.cameraForward = s.program.uniform("uCameraForward");
    }
    if (!lineProgram_.build(glsl::kLineVertex, glsl::kLineFragment, "", gles, error) ||
        !uiProgram_.build(glsl::kUiVertex, glsl::kUiFragment, "", gles, error)) {
        log::error("renderer: shader does not build: " + error);
        return false;
    }
    if (!initEffects(gles, error)) {
        log::error("renderer: particle shader does not build: " + error);
        return false;
    }
    if (!initSmoothing(gles, error)) {
        log::error("renderer: edge smoothing shader does not build: " + error);
        return false;
    }
    lineViewProj_ = lineProgram_.uniform("uViewProj");
    lineColor_ = lineProgram_.uniform("uColor");
    uiScreen_ = uiProgram_.uniform("uScreen");
    uiTexture_ = uiProgram_.uniform("uTexture");

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &instanceBuffer_);
    glGenSamplers(2, nearestSamplers_);
    // Index 0 clamps and index 1 repeats, which is how drawSorted picks one by the texture's wrap
    // mode. A bound sampler overrides the texture's own filter and wrap settings, so the wrap mode
    // has to be repeated here.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const GLuint sampler = nearestSamplers_[repeat];
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }

    makeLineVertexArray(lineVao_, lineVbo_);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // A vertex is 8 floats, 32 bytes: two, two and four floats for attributes 0, 1 and 2, at byte
    // offsets 0, 8 and 16.
    for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // Every program is built: the GLSL compiler's tables (several MB in Mesa) can go. GL ES 2
    // and desktop GL 4.1 have the call; older desktop contexts only with ES2 compatibility.
    if (gles || epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
        glReleaseShaderCompiler();
    // Set last, so that after any failed step above renderScene and the destructor return before
    // touching GL.
    initialized_ = true;
    return true;
}

std::string Renderer::deviceName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void Renderer::finish() {
    glFinish();
}

// Deletes the GL objects waiting in the release queue, one call per kind. It needs the context
// current, as it is at the start of renderScene. The lists are emptied afterwards because GL may
// hand a deleted name out again, and deleting it twice would then destroy the newer object.
void Renderer::drainReleases() {
    gpu::ReleaseQueue& q = gpu::releaseQueue();
    if (!q.textures.empty())
        glDeleteTextures(static_cast<GLsizei>(q.textures.size()), q.textures.data());
    if (!q.buffers.empty())
        glDeleteBuffers(static_cast<GLsizei>(q.buffers.size()), q.buffers.data());
    if (!q.vertexArrays.empty())
        glDeleteVertexArrays(static_cast<GLsizei>(q.vertexArrays.size()), q.vertexArrays.data());
    q.textures.clear();
    q.buffers.clear();
    q.vertexArrays.clear();
}

void Renderer::uploadMesh(Mesh& mesh) {
    if (mesh.gpuEpoch != epoch_) {  // names of an earlier context
        mesh.gpuVao = mesh.gpuVbo = mesh.gpuIbo = 0;
        mesh.gpuEpoch = epoch_;
    }
    // Returns without binding anything when the buffers are up to date, so the caller has to bind
    // the vertex array itself.
    if (mesh.gpuVao && mesh.gpuVersion == mesh.version()) return;
    if (!mesh.gpuVao) {
        glGenVertexArrays(1, &mesh.gpuVao);
        glGenBuffers(1, &mesh.gpuVbo);
        glGenBuffers(1, &mesh.gpuIbo);
        glBindVertexArray(mesh.gpuVao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpuIbo);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        // Attributes 3 to 7 advance once per instance rather than per vertex. Their pointers are
        // not set here, because they depend on where a run starts in the instance buffer;
        // drawSorted sets them before each draw.
        for (int a = 3; a <= 7; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        // Binding the vertex array also brings back its index buffer, but the GL_ARRAY_BUFFER
        // binding is not part of it. Without the second bind the vertices would go into whatever
        // buffer was bound last.
        glBindVertexArray(mesh.gpuVao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    mesh.gpuVersion = mesh.version();
}

void Renderer::ensureInstanceCapacity(size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // At least doubles when it has to grow, so that a slowly growing scene seldom changes the
    // size: with 8000 bytes held, a need for 8080 gives 16000. The buffer stays bound on return,
    // and the upload in drawSorted relies on that.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // Orphan the old storage so the driver need not wait for the last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
}

// Creates a vertex array and buffer for vertices of 7 floats, 28 bytes: position at byte 0 and
// colour at byte 12. Both are still bound on return.
void Renderer::makeLineVertexArray(uint32_t& vao, uint32_t& vbo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kLineFloats * sizeof(float), nullptr);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kLineFloats * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
}

// Writes to whichever buffer is bound to GL_ARRAY_BUFFER, so the caller binds its own first and
// passes the capacity kept for that same buffer. The capacity at least doubles when it is exceeded
// and never shrinks.
void Renderer::streamVertices(const std::vector<float>& data, size_t& capacity) {
    const size_t bytes = data.size() * sizeof(float);
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // New storage each time, so the driver need not wait for the draws that read the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

void Renderer::renderScene(int width, int height, uint32_t target, const UiDrawList* overlay) {
    stats_ = {};
    if (!initialized_) return;
    drainReleases();
    width = std::max(width, 1);
    height = std::max(height, 1);
    overlay_ = overlay;
    overlayWidth_ = width;
    overlayHeight_ = height;

    const QualityLevel& q = quality().current();
    trilinear_ = q.trilinear;
    nearestTexels_ = q.nearestTexels;
    sceneTextureLimit_ = q.textureLimit;
    // A 1280 x 720 window at scale 0.75 gives 960 x 540, and at 0.5 gives 640 x 360. On a software
    // rasteriser the first goes back to the full 1280 x 720, since 960 does not divide 1280, while
    // the second stays.
    int sw = std::max(1, static_cast<int>(std::lround(width * q.renderScale)));
    int sh = std::max(1, static_cast<int>(std::lround(height * q.renderScale)));
    // A software rasteriser pays more for filtering every window pixel of an uneven scale-up
    // than the smaller 3D pass saves (Low at 0.75 drew slower than Medium on llvmpipe): there
    // the 3D pass keeps the window's size unless its scale divides the window evenly.
    if (softwareRasterizer_ && (width % sw != 0 || height % sh != 0)) {
        sw = width;
        sh = height;
    }
    const bool internal = sw != width || sh != height || q.msaaSamples > 0;
    // With smoothEdges_ on, a level that asks for samples gets a single-sampled colour texture
    // instead of a multisampled buffer, and drawSmoothed carries it to the target afterwards.
    const bool smooth = q.msaaSamples > 0 && smoothEdges_;
    uint32_t drawTarget = target;
    if (internal && sceneTarget_.ensure(sw, sh, smooth ? 0 : q.msaaSamples, smooth))
        drawTarget = sceneTarget_.framebuffer();
    // When the offscreen target cannot be made, drawTarget is still `target`: the cameras draw
    // straight into it at full size and the copy at the end is skipped.
    const int dw = drawTarget == target ? width : sw;
    const int dh = drawTarget == target ? height : sh;

    cameras_.clear();
    for (Camera* c : renderRegistry().cameras.items())
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    // By depth, keeping the list order among equals (an insertion sort: few cameras, and
    // unlike std::stable_sort it never allocates).
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);

    glBindFramebuffer(GL_FRAMEBUFFER, drawTarget);
    glViewport(0, 0, dw, dh);
    if (cameras_.empty()) {
        // glClear obeys the scissor box, so one left on would keep part of the target from turning
        // black.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : cameras_) renderCamera(*c, dw, dh, drawTarget);
    // The pointer is the caller's and is kept only while the cameras draw.
    overlay_ = nullptr;

    if (drawTarget != target && smooth) {
        drawSmoothed(target, width, height);
    } else if (drawTarget != target) {
        uint32_t from = drawTarget;
        // WebGL refuses a multisampled blit into the page's canvas: resolve into a plain
        // target first there, as whenever the sizes differ.
        const bool resolveFirst = sw != width || sh != height || (target == 0 && kWebGl);
        // The sample count is read from the target rather than the quality level, since ensure may
        // have lowered it. Resolving first is needed because GL does not scale a multisampled
        // source in a blit.
        if (sceneTarget_.samples() > 0 && resolveFirst && resolveTarget_.ensure(sw, sh, 0)) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget_.framebuffer());
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            from = resolveTarget_.framebuffer();
        }
        // Filtered only where the scale is uneven: at a whole multiple each pixel of the 3D
        // pass becomes an even block, and a software renderer pays for filtering every
        // pixel of the window (a millisecond and more a frame at 1280 x 720).
        const bool whole = width % sw == 0 && height % sh == 0;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          whole ? GL_NEAREST : GL_LINEAR);
    }
    // Left bound whichever way the frame went, because the copies above change the bindings.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void Renderer::renderCamera(Camera& cam, int width, int height, uint32_t target) {
    // The viewport is given in fractions of the target: x and z of 0.5 on 1280 pixels start at 640
    // and span 640. Width and height are at least 1, so the aspect ratio below never divides by
    // zero.
    const int vx = static_cast<int>(cam.viewport.x * width);
    const int vy = static_cast<int>(cam.viewport.y * height);
    const int vw = std::max(1, static_cast<int>(cam.viewport.z * width));
    const int vh = std::max(1, static_cast<int>(cam.viewport.w * height));
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport but obeys the scissor box and the depth mask. The box keeps a
    // camera from wiping its neighbours' part of the picture, and with the mask off the depth
    // would not be cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    if (cam.clearFlags == ClearFlags::SolidColor) {
        const glm::vec4& b = cam.backgroundColor;
        glClearColor(b.r, b.g, b.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == ClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    if (overlay_) {
        maskUnderOverlay(width, height);
        glViewport(vx, vy, vw, vh);
    }

    // The nearer of the camera's own far plane and the quality level's draw distance. It shapes
    // the projection, and so the culling, and also limits the fog in drawSorted.
    const float farLimit = std::min(cam.farClip, quality().current().drawDistance);
    const float aspect = float(vw) / float(vh);
    const glm::mat4 view = cam.viewMatrix();
    const glm::mat4 viewProj = cam.projectionMatrix(aspect, farLimit) * view;
    // A negative determinant means the view flips handedness, which reverses the winding of
    // triangles on screen; drawSorted uses this to choose the front face.
    viewMirrored_ = glm::determinant(glm::mat3(view)) < 0.0f;
    const glm::vec3 camPos = cam.transform().position();
    camRight_ = cam.transform().right();
    camUp_ = cam.transform().up();
    collect(viewProj, camPos, cam.transform().forward(), farLimit);
    drawSorted(viewProj, camPos, cam.transform().forward(), farLimit);
}

// Lists what one camera has to draw: a draw for each visible submesh with a material, then texts,
// lines and effects. order_ holds sort keys with indices into draws_, so sorting moves only the
// small items and the draw data stays where it is.
void Renderer::collect(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& camFwd,
                       float) {
    draws_.clear();
    order_.clear();
    const Frustum frustum = Frustum::fromViewProjection(viewProj);
    auto visible = [&](const Mesh& mesh, const glm::mat4& m, float& depth) {
        const Bounds& b = mesh.bounds();
        const glm::vec3 c = glm::vec3(m * glm::vec4(b.center(), 1.0f));
        const glm::mat3 a(m);
        // The absolute values of the matrix give half the size of the upright world box that
        // encloses the turned one. A unit cube turned 45 degrees about y goes from 0.5 to about
        // 0.707 along x and z, so nothing is culled for its rotation.
        const glm::vec3 e = glm::mat3(glm::abs(a[0]), glm::abs(a[1]), glm::abs(a[2])) * b.extents();
        if (!frustum.intersects(c, e)) {
            ++stats_.culledObjects;
            return false;
        }
        ++stats_.visibleObjects;
        // Distance along the view direction to the centre of the box, not the straight-line
        // distance; it is negative for a centre behind the camera.
        depth = glm::dot(c - camPos, camFwd);
        return true;
    };

    for (MeshRenderer* r : renderRegistry().meshRenderers.items()) {
        const Mesh* mesh = r->mesh().get();
        // These tests come before the matrix and the frustum test, so skipped renderers cost
        // little and count neither as visible nor as culled.
        if (!mesh || mesh->indices().empty() || !r->isActiveAndEnabled()) continue;
        const auto& mats = r->sharedMaterials();
        if (mats.empty()) continue;
        const glm::mat4 m = r->transform().localToWorldMatrix();
        float depth = 0.0f;
        if (!visible(*mesh, m, depth)) continue;
        // Submeshes beyond the last material are not drawn, and materials beyond the last submesh
        // are ignored. An empty slot leaves out just its own submesh.
        const uint32_t n = static_cast<uint32_t>(std::min(mats.size(), mesh->subMeshCount()));
        for (uint32_t i = 0; i < n; ++i)
            if (mats[i]) addSurface(mesh, i, mats[i].get(), m, depth);
    }
    for (TextMesh* t : renderRegistry().textMeshes.items()) {
        if (!t->isActiveAndEnabled()) continue;
        const Mesh* mesh = t->mesh().get();
        if (mesh->indices().empty()) continue;
        const glm::mat4 m = t->transform().localToWorldMatrix();
        float depth = 0.0f;
        if (!visible(*mesh, m, depth)) continue;
        addSurface(mesh, 0, t->material().get(), m, depth);
    }
    for (LineRenderer* l : renderRegistry().lineRenderers.items()) {
        if (l->positions.size() < 2 || !l->isActiveAndEnabled()) continue;
        // A line is sorted by the mean of its points, taken to world space when they are local.
        // Lines get no frustum test, so they do not show up in the object counts.
        glm::vec3 c(0.0f);
        for (const glm::vec3& p : l->positions) c += p;
        c /= float(l->positions.size());
        const glm::mat4 m =
            l->useWorldSpace ? glm::mat4(1.0f) : l->transform().localToWorldMatrix();
        c = glm::vec3(m * glm::vec4(c, 1.0f));
        const int q = l->material ? l->material->renderQueue() : queues::kTransparent;
        const uint64_t key = blendedKey(q, glm::dot(c - camPos, camFwd));
        order_.push_back({key, static_cast<uint32_t>(draws_.size())});
        // The mesh is null, and the material may be too. drawSorted therefore has to branch off to
        // lines before it reads either of them.
        draws_.push_back({nullptr, 0, l->material.get(), l, nullptr, nullptr, m, glm::vec4(1.0f)});
    }
    collectEffects(camPos, camFwd);
}

// Draws what collect listed for one camera: fixes the order, uploads textures and instance data,
// sets the values shared by the whole pass, then walks order_ run by run. It leaves depth writing
// on and blending, culling and the sampler off for whatever draws next.
void Renderer::drawSorted(const glm::mat4& viewProj, const glm::vec3& camPos,
                          const glm::vec3& camFwd, float farLimit) {
    // The order has to be final before the instance data is laid out below, as record i belongs to
    // order_[i]; a later change would pair meshes with the wrong matrices.
    std::sort(order_.begin(), order_.end());
    mergeBlendedDraws(viewProj);
    drawOpaqueQueuesTopDown();
    uploadEffects();
    // A texture shared by several draws is listed once for each of them. The limit given here is
    // the one bindTexture gets further down.
    pendingTextures_.clear();
    for (const SortItem& k : order_)
        if (const Material* m = draws_[k.index].material; m && m->mainTexture())
            pendingTextures_.push_back(m->mainTexture().get());
    preparePixels(pendingTextures_, sceneTextureLimit_);
    // Lines and effects take up a record too, which keeps an entry's place in order_ equal to its
    // record in the buffer.
    instanceData_.resize(order_.size() * kInstanceFloats);
    for (size_t i = 0; i < order_.size(); ++i) {
        const DrawData& d = draws_[order_[i].index];
        float* dst = instanceData_.data() + i * kInstanceFloats;
        std::memcpy(dst, glm::value_ptr(d.model), 16 * sizeof(float));
        std::memcpy(dst + 16, glm::value_ptr(d.color), 4 * sizeof(float));
    }
    if (!order_.empty()) {
        ensureInstanceCapacity(instanceData_.size() * sizeof(float));
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                        instanceData_.data());
    }

    // Per-frame uniforms of the surface programs.
    const Light* light = nullptr;
    // Only the first enabled light in the registry counts. With none, the light colour is black
    // and the direction merely a valid unit vector.
    for (const Light* l : renderRegistry().lights.items())
        if (l->isActiveAndEnabled()) {
            light = l;
            break;
        }
    const glm::vec3 lightDir = light ? glm::normalize(light->direction()) : glm::vec3(0, -1, 0);
    const glm::vec3 lightColor = light ? light->color * light->intensity : glm::vec3(0.0f);
    const RenderSettings& rs = renderSettings();
    // Fog ends no later than the draw distance and starts no later than halfway to its end. With
    // settings of 500 to 800 and a far limit of 450 it runs from 225 to 450.
    const float fogEnd = std::min(rs.fogEnd, farLimit);
    const float fogStart = std::min(rs.fogStart, fogEnd * 0.5f);
    // Uniform values belong to a program, so each one needs its own copy, even those that end up
    // drawing nothing this time.
    for (SurfaceProgram& s : surface_) {
        glUseProgram(s.program.id());
        glUniformMatrix4fv(s.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform1i(s.texture, 0);
        glUniform3fv(s.lightDir, 1, glm::value_ptr(lightDir));
        glUniform3fv(s.lightColor, 1, glm::value_ptr(lightColor));
        glUniform3fv(s.ambient, 1, glm::value_ptr(rs.ambient));
        glUniform3fv(s.fogColor, 1, glm::value_ptr(rs.fogColor));
        glUniform3f(s.fog, fogStart, fogEnd, rs.fog ? 1.0f : 0.0f);
        glUniform3fv(s.cameraPos, 1, glm::value_ptr(camPos));
        glUniform3fv(s.cameraForward, 1, glm::value_ptr(camFwd));
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The variables from here on mirror the GL state set beside them, and the helpers call GL only
    // when a value changes. Code that alters this state directly has to put it back or update the
    // variable, or later calls are wrongly skipped.
    int boundProgram = -1;
    bool blending = false;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int depthOffset = 0;
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The slope factor is zero, so a step moves the depth by a constant smallest unit, whatever
    // the angle of the surface; positive steps push it away from the camera.
    auto setDepthOffset = [&](int steps) {
        switchState(GL_POLYGON_OFFSET_FILL, depthOffset, steps,
                    [](int s) { glPolygonOffset(0.0f, float(s)); });
    };
    // 0: both sides drawn; otherwise the front face's winding on screen.
    GLenum culling = 0;
    glDisable(GL_CULL_FACE);
    auto setCulling = [&](GLenum front) {
        switchState(GL_CULL_FACE, culling, front, [](GLenum f) { glFrontFace(f); });
    };
    bool depthTested = true;
    auto setDepthTest = [&](bool on) {
        if (on == depthTested) return;
        depthTested = on;
        if (on)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    };
    // Blended surfaces are still depth-tested but write no depth, so one of them does not hide
    // another drawn after it.
    auto setBlending = [&](bool on) {
        if (on == blending) return;
        blending = on;
        if (on) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    };

    // The sampler object on unit 0 (none outside this pass).
    GLuint sampler = 0;

    const size_t n = order_.size();
    size_t i = 0;
    while (i < n) {
        const DrawData& first = draws_[order_[i].index];
        if (first.line || first.particles || first.trail) {
            setDepthTest(true);
            setBlending(true);
            setDepthOffset(0);
            setCulling(0);
            // Lines and effects bind programs of their own, so the next surface must bind its
            // program again even if it is the same as before.
            boundProgram = -1;
            if (first.line) drawLine(*first.line, viewProj, camPos);
            if (first.trail) drawTrail(first, viewProj);
            if (first.particles) drawParticles(first, viewProj);
            // Effects may switch to added light; the next surface expects plain blending.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            ++i;
            continue;
        }
        const Material& mat = *first.material;
        const bool cull = !mat.doubleSided() && !mat.isTransparent();
        // Extends the run over following entries that can share one instanced call. Only
        // neighbours join, so the sorted order is kept. Mirrored and unmirrored models are split
        // only when culling, because they need opposite front faces.
        size_t j = i + 1;
        while (j < n) {
            const DrawData& d = draws_[order_[j].index];
            if (d.line || d.particles || d.trail || d.mesh != first.mesh ||
                d.subMesh != first.subMesh || !sameState(*d.material, *first.material) ||
                (cull && d.mirrored != first.mirrored))
                break;
            ++j;
        }
        const int kind = static_cast<int>(mat.shaderKind()) * 2 + (mat.mainTexture() ? 1 : 0);
        SurfaceProgram& sp = surface_[kind];
        if (boundProgram != kind) {
            glUseProgram(sp.program.id());
            boundProgram = kind;
        }
        setBlending(mat.isTransparent());
        setDepthTest(mat.renderQueue() < queues::kOverlay);
        setDepthOffset(depthOffset_[i]);
        // Faces wound counter-clockwise seen from the front, as GL takes them unless the view
        // or the model mirrors (one of them: both cancel out).
        setCulling(!cull ? 0 : viewMirrored_ != first.mirrored ? GL_CW : GL_CCW);
        const glm::vec2 st = mat.mainTextureScale();
        const glm::vec2 off = mat.mainTextureOffset();
        if (mat.mainTexture()) {
            glUniform4f(sp.texST, st.x, st.y, off.x, off.y);
            Texture* tex = mat.mainTexture().get();
            bindTexture(tex, sceneTextureLimit_);
            // A picture drawn point by point has no mipmaps for the sampler to reach.
            if (nearestTexels_) {
                // Zero hands control back to the texture's own settings, which a point-filtered
                // one needs. The binding lasts from one draw to the next, so it has to be replaced
                // or removed when the following texture wants another.
                const GLuint wanted =
                    tex->filter() == FilterMode::Point
                        ? 0
                        : nearestSamplers_[tex->wrap() == WrapMode::Repeat ? 1 : 0];
                if (wanted != sampler) glBindSampler(0, sampler = wanted);
            }
        }

        // The draw list holds meshes as const; uploadMesh changes only the renderer's bookkeeping
        // fields, not the geometry.
        Mesh& mesh = const_cast<Mesh&>(*first.mesh);
        uploadMesh(mesh);
        glBindVertexArray(mesh.gpuVao);
        // Has to follow uploadMesh, which may leave the mesh's vertex buffer bound: each attribute
        // pointer below records the buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // The byte offset of the run's first record: a run starting at entry 4 begins at 4 * 80 =
        // 320. Moving the pointers this way makes instance 0 read that record.
        const size_t base = i * kInstanceStride;
        for (int k = 0; k < 4; ++k)
            glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                  reinterpret_cast<void*>(base + k * 4 * sizeof(float)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(base + 16 * sizeof(float)));
        const SubMesh& sm = mesh.subMeshes()[first.subMesh];
        const GLsizei count = static_cast<GLsizei>(j - i);
        // The index offset is in bytes, so a submesh starting at index 36 begins at byte 144.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(size_t(sm.firstIndex) * sizeof(uint32_t)),
                                count);
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(sm.indexCount / 3) * count;
        i = j;
    }
    // Puts back the defaults for the next camera and the passes after it. Switching culling off
    // does not reset the winding, hence the explicit glFrontFace, and a sampler left on unit 0
    // would override the settings of textures bound there later.
    setDepthOffset(0);
    setCulling(0);
    setDepthTest(true);
    glBindSampler(0, 0);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace eng
