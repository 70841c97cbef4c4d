#pragma once
// Draws the 3D scene and then the interface into a framebuffer, with a GL context current.
//
// The 3D pass: every active mesh renderer, 3D text and line of the registry, culled against the
// camera's frustum (limited by the quality level's draw distance), sorted by render queue
// (higher later); within a queue opaque surfaces are grouped by state and transparent ones
// drawn back to front. Opaque single-sided surfaces leave out the faces the camera sees from
// behind (material.h), with the front turned for mirroring models. Consecutive surfaces that share
// mesh, shader, texture and tiling are drawn as one instanced call, their colours riding along per
// instance, so a district's many road pieces and trees cost a few calls. The buffers are kept
// between frames: a steady scene allocates nothing per frame.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_merge.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "engine/ui/ui_draw_list.h"

namespace eng {

class Camera;
class Mesh;
class Material;
class Texture;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;

struct RenderStats {
    int drawCalls = 0;
    int visibleObjects = 0;
    int culledObjects = 0;
    int triangles = 0;
    int uiDrawCalls = 0;
};

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders for the current context (gles: an OpenGL ES 3.0 context). False, with
    // a log line, when the context cannot run them.
    bool init(bool gles = false);
    bool initialized() const { return initialized_; }

    // The 3D scene of every active camera, in depth order, into `target` (0: the window) of
    // the given size. Applies the current quality level. `overlay`, when given, is the
    // interface that drawUi will draw over this picture next: the 3D pixels that its plain
    // opaque rectangles will hide are not drawn.
    void renderScene(int width, int height, uint32_t target = 0,
                     const UiDrawList* overlay = nullptr);
    // The interface, over whatever the target holds.
    void drawUi(const UiDrawList& list, int width, int height, uint32_t target = 0);

    // Where the quality level asks for multisampling: draw the picture single-sampled and
    // smooth its edges in one pass over it instead (renderer_smoothing.cpp). init turns it on
    // for a software rasteriser, which pays for every sample of every pixel on the processor.
    void setSmoothEdgesInsteadOfMultisampling(bool on) { smoothEdges_ = on; }
    bool smoothsEdgesInsteadOfMultisampling() const { return smoothEdges_; }

    const RenderStats& stats() const { return stats_; }
    // The driver's renderer string, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string deviceName() const;
    // Returns when every command issued so far has been carried out.
    void finish();

  private:
    struct DrawData {
        const Mesh* mesh;
        uint32_t subMesh;
        const Material* material;
        const LineRenderer* line;
        const ParticleSystem* particles;
        const TrailRenderer* trail;
        glm::mat4 model;
        glm::vec4 color;
        // Effects: where their particles or ribbon vertices start in the frame's effect buffers.
        uint32_t first = 0, count = 0;
        // The model matrix mirrors (negative determinant): its faces turn the other way on
        // screen.
        bool mirrored = false;
    };
    struct SortItem {
        uint64_t key;
        uint32_t index;
        bool operator<(const SortItem& o) const { return key < o.key; }
    };
    struct SurfaceProgram {
        ShaderProgram program;
        int viewProj, texST, texture, lightDir, lightColor, ambient, fogColor, fog, cameraPos,
            cameraForward;
    };

    void renderCamera(Camera& cam, int width, int height, uint32_t target);
    void collect(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& camFwd,
                 float farLimit);
    void addSurface(const Mesh* mesh, uint32_t subMesh, const Material* mat, const glm::mat4& m,
                    float depth);
    // The order of the draws (renderer_order.cpp).
    static bool sameState(const Material& a, const Material& b);
    // The sort key of a blended draw: by queue, then far to near.
    static uint64_t blendedKey(int queue, float depth);
    void mergeBlendedDraws(const glm::mat4& viewProj);
    void drawOpaqueQueuesTopDown();
    // Depth in front of everything where the overlay's plain opaque rectangles go (ui_pass.cpp).
    void maskUnderOverlay(int drawWidth, int drawHeight);
    void drawSorted(const glm::mat4& viewProj, const glm::vec3& camPos, const glm::vec3& camFwd,
                    float farLimit);
    void drawLine(const LineRenderer& line, const glm::mat4& viewProj, const glm::vec3& camPos);
    // Particles and trails (renderer_effects.cpp).
    bool initEffects(bool gles, std::string& error);
    void releaseEffects();
    void collectEffects(const glm::vec3& camPos, const glm::vec3& camFwd);
    void addEffect(const ParticleSystem* ps, const TrailRenderer* trail, float depth,
                   uint32_t first, uint32_t count);
    void appendRibbon(const TrailRenderer& t, const glm::vec3& camPos, double now);
    void uploadEffects();
    void drawParticles(const DrawData& d, const glm::mat4& viewProj);
    void drawTrail(const DrawData& d, const glm::mat4& viewProj);
    void uploadMesh(Mesh& mesh);
    // Binds a texture, uploading it first when the GL copy is missing, out of date or coarser
    // than `limit` allows (texture_upload.cpp). `limit` is the quality level's texture limit
    // for the 3D pass, 0 (every level) for the interface.
    uint32_t bindTexture(Texture* tex, int limit);
    // Makes, several at a time, the pixels of the listed textures that bindTexture is about to
    // upload and that do not hold them yet (pictures decoded on first use).
    void preparePixels(std::vector<Texture*>& candidates, int limit);
    // The bound texture's mipmap filter as the quality level wants it.
    void setMipmapFilter(Texture& tex);
    // The 3D picture of the sampled scene target onto `target`, its edges smoothed.
    bool initSmoothing(bool gles, std::string& error);
    void drawSmoothed(uint32_t target, int width, int height);
    void drainReleases();
    void ensureInstanceCapacity(size_t bytes);
    // A vertex array and its buffer laid out for the line program: position, colour.
    void makeLineVertexArray(uint32_t& vao, uint32_t& vbo);
    // Uploads vertices into the bound array buffer, growing its storage to `capacity` bytes.
    void streamVertices(const std::vector<float>& data, size_t& capacity);

    bool initialized_ = false;
    bool gles_ = false;
    bool trilinear_ = true;
    bool nearestTexels_ = false;
    // Sampler objects for the 3D pass's pictures at a level that wants nearest texels, for
    // clamped and for repeating pictures; the pictures' own settings stay for the interface.
    uint32_t nearestSamplers_[2] = {0, 0};
    int sceneTextureLimit_ = 0;
    uint32_t epoch_ = 0;
    // The camera's view matrix mirrors (the engine's left-handed world into GL's right-handed
    // eye space), which turns every face the other way on screen.
    bool viewMirrored_ = false;
    // Lit, unlit and sprite, each untextured then textured.
    static constexpr int kSurfacePrograms = 6;
    SurfaceProgram surface_[kSurfacePrograms];
    ShaderProgram lineProgram_;
    int lineViewProj_ = -1, lineColor_ = -1;
    ShaderProgram particleProgram_;
    int particleViewProj_ = -1, particleRight_ = -1, particleUp_ = -1;
    uint32_t particleVao_ = 0, particleQuadVbo_ = 0, particleVbo_ = 0;
    size_t particleCapacity_ = 0;
    std::vector<float> particleData_;
    std::vector<float> ribbonData_;
    struct EffectRef {
        float depth;
        const void* effect;
        bool operator<(const EffectRef& o) const { return depth > o.depth; }  // far first
    };
    std::vector<EffectRef> effectOrder_;
    uint32_t ribbonVao_ = 0, ribbonVbo_ = 0;
    size_t ribbonCapacity_ = 0;
    glm::vec3 camRight_{1.0f, 0.0f, 0.0f}, camUp_{0.0f, 1.0f, 0.0f};
    bool softwareRasterizer_ = false;  // the driver draws on the processor (llvmpipe, ...)
    bool smoothEdges_ = false;
    ShaderProgram smoothProgram_;
    int smoothScene_ = -1, smoothTexel_ = -1;
    uint32_t smoothVao_ = 0;  // the pass reads no vertex data, but a core context wants one
    ShaderProgram uiProgram_;
    int uiScreen_ = -1, uiTexture_ = -1;
    uint32_t whiteTexture_ = 0;
    uint32_t instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    uint32_t lineVao_ = 0, lineVbo_ = 0;
    size_t lineCapacity_ = 0;
    uint32_t uiVao_ = 0, uiVbo_ = 0;
    size_t uiCapacity_ = 0;
    RenderTarget sceneTarget_;
    RenderTarget resolveTarget_;

    std::vector<DrawData> draws_;
    std::vector<SortItem> order_;
    std::vector<Texture*> pendingTextures_;
    std::vector<MergeItem> mergeItems_;
    std::vector<uint32_t> mergeStates_, mergeOrder_;
    std::vector<SortItem> mergedSort_;
    std::vector<int> depthOffset_;  // per draw in order_: depth steps pushed back
    std::vector<float> instanceData_;
    std::vector<float> lineVertices_;
    std::vector<float> uiVertices_;
    // The interface pass's state of a draw (ui_pass.cpp): picture and clipping.
    struct UiState {
        Texture* texture = nullptr;
        bool clip = false;
        glm::vec4 clipRect{0.0f};
        bool operator==(const UiState& o) const {
            return texture == o.texture && clip == o.clip && (!clip || clipRect == o.clipRect);
        }
    };
    struct UiBatch {
        UiState state;
        size_t first;  // first vertex
        uint32_t id;   // in uiStates_
    };
    // Each command's vertices (floats first..end of uiScratch_) before they are put in order.
    struct UiPiece {
        size_t first, end;
    };
    std::vector<UiBatch> uiBatches_;
    const UiDrawList* overlay_ = nullptr;
    int overlayWidth_ = 0, overlayHeight_ = 0;
    std::vector<float> uiScratch_;
    std::vector<UiPiece> uiPieces_;
    std::vector<UiState> uiStates_;
    std::vector<MergeItem> uiMerge_;
    std::vector<uint32_t> uiOrder_;
    std::vector<class Camera*> cameras_;
    RenderStats stats_;
};

}  // namespace eng
