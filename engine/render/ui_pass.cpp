// The interface pass of the renderer: the draw list's rectangles and text runs in window
// pixels, in list order, batched while texture and clipping stay the same.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/draw_merge.h"
#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

void pushVertex(std::vector<float>& v, const glm::vec2& p, float u, float t, const glm::vec4& c) {
    v.insert(v.end(), {p.x, p.y, u, t, c.r, c.g, c.b, c.a});
}

void pushQuad(std::vector<float>& v, const glm::vec2 corners[4], const glm::vec4& uv,
              const glm::vec4& c) {
    // corners: lower-left, upper-left, upper-right, lower-right; uv: u0, v0, u1, v1.
    const glm::vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    for (int k : {0, 1, 2, 0, 2, 3}) pushVertex(v, corners[k], t[k].x, t[k].y, c);
}

constexpr size_t kUiFloats = 8;  // position, uv, colour

// The rectangle a command covers, when it is an unrotated one (x0, y0, x1, y1).
bool axisAligned(const UiDrawCommand& c, glm::vec4& box) {
    const glm::vec2* p = c.corners;
    if (p[0].x != p[1].x || p[2].x != p[3].x || p[1].y != p[2].y || p[0].y != p[3].y) return false;
    box = {std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[2].x),
           std::max(p[0].y, p[1].y)};
    return true;
}

// What a rectangle command can paint at most: its bounding box, cut by its clipping box.
glm::vec4 paintedBox(const UiDrawCommand& c) {
    glm::vec4 box(c.corners[0], c.corners[0]);
    for (const glm::vec2& p : c.corners)
        box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x),
               std::max(box.w, p.y)};
    if (c.clip)
        box = {std::max(box.x, c.clipRect.x), std::max(box.y, c.clipRect.y),
               std::min(box.z, c.clipRect.x + c.clipRect.z),
               std::min(box.w, c.clipRect.y + c.clipRect.w)};
    return box;
}

// True when a later plain, fully opaque, unrotated rectangle paints over every pixel the
// command could reach (a panel's backdrop under its own opaque background): drawing it would
// only cost the rasteriser blending work that nobody sees. Looks a few commands ahead.
// The box a plain, fully opaque, unrotated rectangle paints for certain, inside its clipping
// box; false for any other command.
bool opaqueBox(const UiDrawCommand& c, glm::vec4& box) {
    if (c.kind != UiDrawCommand::Kind::Rect || !c.texture.empty() || c.color.a < 1.0f ||
        !axisAligned(c, box))
        return false;
    if (c.clip)
        box = {std::max(box.x, c.clipRect.x), std::max(box.y, c.clipRect.y),
               std::min(box.z, c.clipRect.x + c.clipRect.z),
               std::min(box.w, c.clipRect.y + c.clipRect.w)};
    return true;
}

bool hiddenByLaterRect(const UiDrawList& list, size_t index) {
    if (list.commands[index].kind != UiDrawCommand::Kind::Rect) return false;
    const glm::vec4 painted = paintedBox(list.commands[index]);
    const size_t end = std::min(list.commands.size(), index + 8);
    for (size_t k = index + 1; k < end; ++k) {
        glm::vec4 box;
        if (!opaqueBox(list.commands[k], box)) continue;
        if (box.x <= painted.x && box.y <= painted.y && box.z >= painted.z && box.w >= painted.w)
            return true;
    }
    return false;
}

// The window-pixel rectangle a command's vertices (from float `first` on) paint, inside its
// clipping box, with half a pixel to spare.
ScreenRect paintedRect(const std::vector<float>& v, size_t first, bool clip,
                       const glm::vec4& clipRect) {
    ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = first; i < v.size(); i += kUiFloats) r.add({v[i], v[i + 1], v[i], v[i + 1]});
    if (clip)
        r = {std::max(r.x0, clipRect.x), std::max(r.y0, clipRect.y),
             std::min(r.x1, clipRect.x + clipRect.z), std::min(r.y1, clipRect.y + clipRect.w)};
    return {r.x0 - 0.5f, r.y0 - 0.5f, r.x1 + 0.5f, r.y1 + 0.5f};
}

}  // namespace

void Renderer::maskUnderOverlay(int drawWidth, int drawHeight) {
    // Pulled in by a pixel of the drawn picture on each side (more when the picture is
    // smaller than the window and scaled up): a pixel that shows anywhere, or blends into
    // one that does, is still drawn.
    const float inset = std::ceil(float(overlayWidth_) / float(std::max(drawWidth, 1))) + 1.0f;
    uiScratch_.clear();
    for (const UiDrawCommand& c : overlay_->commands) {
        glm::vec4 box;
        if (!opaqueBox(c, box)) continue;
        box += glm::vec4(inset, inset, -inset, -inset);
        if (box.x >= box.z || box.y >= box.w) continue;
        const glm::vec2 corners[4] = {
            {box.x, box.w}, {box.x, box.y}, {box.z, box.y}, {box.z, box.w}};
        pushQuad(uiScratch_, corners, glm::vec4(0.0f), glm::vec4(1.0f));
    }
    if (uiScratch_.empty()) return;
    glViewport(0, 0, drawWidth, drawHeight);
    glUseProgram(uiProgram_.id());
    glUniform2f(uiScreen_, float(overlayWidth_), float(overlayHeight_));
    glUniform1i(uiTexture_, 0);
    bindTexture(nullptr, 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    streamVertices(uiScratch_, uiCapacity_);
    // Nearest depth, no colour: every 3D fragment there fails the depth test unshaded.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    auto depthRange = [&](float lo, float hi) {
        if (gles_)
            glDepthRangef(lo, hi);
        else
            glDepthRange(lo, hi);
    };
    depthRange(0.0f, 0.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiScratch_.size() / kUiFloats));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    depthRange(0.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(0);
}

void Renderer::drawUi(const UiDrawList& list, int width, int height, uint32_t target) {
    if (!initialized_ || list.commands.empty()) return;
    width = std::max(width, 1);
    height = std::max(height, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_.id());
    glUniform2f(uiScreen_, float(width), float(height));
    glUniform1i(uiTexture_, 0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);

    // Every command's quads first, with the rectangle they paint; then the commands are put in
    // drawing order, those of one picture and clipping next to each other where nothing drawn
    // between them overlaps (draw_merge.h), and uploaded once: a software rasteriser allocates
    // fresh storage for every upload and pays for every draw.
    uiScratch_.clear();
    uiPieces_.clear();
    uiStates_.clear();
    uiMerge_.clear();
    thread_local TextLayout layout;
    const size_t n = list.commands.size();
    for (size_t c = 0; c < n; ++c) {
        const UiDrawCommand& cmd = list.commands[c];
        if (hiddenByLaterRect(list, c)) continue;
        UiState s;
        s.clip = cmd.clip;
        s.clipRect = cmd.clipRect;
        const size_t first = uiScratch_.size();
        if (cmd.kind == UiDrawCommand::Kind::Rect) {
            if (!cmd.texture.empty()) s.texture = resources().texture(cmd.texture).get();
            pushQuad(uiScratch_, cmd.corners, cmd.uv, cmd.color);
        } else {
            if (cmd.text.empty() || cmd.fontSize <= 0.0f) continue;
            std::shared_ptr<Font> font = cmd.font.empty() ? nullptr : resources().font(cmd.font);
            if (!font || !font->valid()) font = defaultFont();
            const glm::vec2 origin = cmd.corners[1];
            const glm::vec2 ax = cmd.corners[2] - cmd.corners[1];
            const glm::vec2 ay = cmd.corners[0] - cmd.corners[1];
            const float w = glm::length(ax), h = glm::length(ay);
            if (w <= 0.0f || h <= 0.0f) continue;
            const glm::vec2 ux = ax / w, uy = ay / h;
            const int col = static_cast<int>(cmd.align) % 3;
            const int row = static_cast<int>(cmd.align) / 3;
            layoutText(*font, cmd.fontSize, cmd.text, w, cmd.wrap,
                       static_cast<HorizontalAlign>(col), layout);
            const float top = (h - layout.size.y) * 0.5f * float(row);
            s.texture = font->atlas(static_cast<int>(std::lround(cmd.fontSize))).texture.get();
            for (const PlacedGlyph& g : layout.glyphs) {
                auto at = [&](float lx, float ly) { return origin + ux * lx + uy * (ly + top); };
                const glm::vec2 corners[4] = {at(g.x0, g.y1), at(g.x0, g.y0), at(g.x1, g.y0),
                                              at(g.x1, g.y1)};
                pushQuad(uiScratch_, corners, glm::vec4(g.u0, g.v1, g.u1, g.v0), cmd.color);
            }
        }
        if (uiScratch_.size() == first) continue;
        uint32_t id = 0;
        while (id < uiStates_.size() && !(uiStates_[id] == s)) ++id;
        if (id == uiStates_.size()) uiStates_.push_back(s);
        uiPieces_.push_back({first, uiScratch_.size()});
        uiMerge_.push_back({id, paintedRect(uiScratch_, first, s.clip, s.clipRect)});
    }
    mergeDisjointDraws(uiMerge_, uiOrder_);
    pendingTextures_.clear();
    for (const UiState& st : uiStates_) pendingTextures_.push_back(st.texture);
    preparePixels(pendingTextures_, 0);
    uiBatches_.clear();
    uiVertices_.clear();
    for (uint32_t k : uiOrder_) {
        const uint32_t id = uiMerge_[k].state;
        if (uiBatches_.empty() || uiBatches_.back().id != id)
            uiBatches_.push_back({uiStates_[id], uiVertices_.size() / kUiFloats, id});
        uiVertices_.insert(uiVertices_.end(), uiScratch_.begin() + uiPieces_[k].first,
                           uiScratch_.begin() + uiPieces_[k].end);
    }
    if (!uiVertices_.empty()) streamVertices(uiVertices_, uiCapacity_);
    const size_t total = uiVertices_.size() / kUiFloats;
    for (size_t b = 0; b < uiBatches_.size(); ++b) {
        const UiBatch& batch = uiBatches_[b];
        const size_t end = b + 1 < uiBatches_.size() ? uiBatches_[b + 1].first : total;
        if (batch.state.clip) {
            glEnable(GL_SCISSOR_TEST);
            const glm::vec4& r = batch.state.clipRect;
            glScissor(static_cast<GLint>(std::floor(r.x)),
                      static_cast<GLint>(std::floor(float(height) - (r.y + r.w))),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(r.z))),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(r.w))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bindTexture(batch.state.texture, 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first),
                     static_cast<GLsizei>(end - batch.first));
        ++stats_.uiDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace eng
