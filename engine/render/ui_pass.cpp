// The interface pass of the renderer: the draw list's rectangles and text runs in window
// pixels, in list order, batched while texture and clipping stay the same.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

struct UiBatchState {
    Texture* texture = nullptr;
    bool clip = false;
    glm::vec4 clipRect{0.0f};
    bool operator==(const UiBatchState& o) const {
        return texture == o.texture && clip == o.clip && (!clip || clipRect == o.clipRect);
    }
};

void pushVertex(std::vector<float>& v, const glm::vec2& p, float u, float t, const glm::vec4& c) {
    v.insert(v.end(), {p.x, p.y, u, t, c.r, c.g, c.b, c.a});
}

void pushQuad(std::vector<float>& v, const glm::vec2 corners[4], const glm::vec4& uv,
              const glm::vec4& c) {
    // corners: lower-left, upper-left, upper-right, lower-right; uv: u0, v0, u1, v1.
    const glm::vec2 t[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    for (int k : {0, 1, 2, 0, 2, 3}) pushVertex(v, corners[k], t[k].x, t[k].y, c);
}

}  // namespace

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

    UiBatchState state;
    bool haveState = false;
    uiVertices_.clear();
    auto flush = [&] {
        if (uiVertices_.empty()) return;
        if (state.clip) {
            glEnable(GL_SCISSOR_TEST);
            const glm::vec4& r = state.clipRect;
            glScissor(static_cast<GLint>(std::floor(r.x)),
                      static_cast<GLint>(std::floor(float(height) - (r.y + r.w))),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(r.z))),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(r.w))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bindTexture(state.texture);
        const size_t bytes = uiVertices_.size() * sizeof(float);
        if (bytes > uiCapacity_) uiCapacity_ = std::max(bytes, uiCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity_), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), uiVertices_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size() / 8));
        ++stats_.uiDrawCalls;
        uiVertices_.clear();
    };
    auto use = [&](const UiBatchState& s) {
        if (haveState && s == state) return;
        flush();
        state = s;
        haveState = true;
    };

    thread_local TextLayout layout;
    for (const UiDrawCommand& cmd : list.commands) {
        UiBatchState s;
        s.clip = cmd.clip;
        s.clipRect = cmd.clipRect;
        if (cmd.kind == UiDrawCommand::Kind::Rect) {
            if (!cmd.texture.empty()) s.texture = resources().texture(cmd.texture).get();
            use(s);
            pushQuad(uiVertices_, cmd.corners, cmd.uv, cmd.color);
            continue;
        }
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
        layoutText(*font, cmd.fontSize, cmd.text, w, cmd.wrap, static_cast<HorizontalAlign>(col),
                   layout);
        const float top = (h - layout.size.y) * 0.5f * float(row);
        s.texture = font->atlas(static_cast<int>(std::lround(cmd.fontSize))).texture.get();
        use(s);
        for (const PlacedGlyph& g : layout.glyphs) {
            auto at = [&](float lx, float ly) { return origin + ux * lx + uy * (ly + top); };
            const glm::vec2 corners[4] = {at(g.x0, g.y1), at(g.x0, g.y0), at(g.x1, g.y0),
                                          at(g.x1, g.y1)};
            pushQuad(uiVertices_, corners, glm::vec4(g.u0, g.v1, g.u1, g.v0), cmd.color);
        }
    }
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace eng
