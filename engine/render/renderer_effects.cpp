// The renderer's effects: particle emitters drawn as instanced camera-facing quads (one call per
// emitter) and trails drawn as ribbons, both in the transparent queue by depth (skipped
// entirely at a quality level without effects), and line renderers as camera-facing strips.

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_sources.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace eng {

namespace {

// Turns live particles and trails into flat float arrays on the CPU and draws ranges of them.
// collectEffects fills particleData_ and ribbonData_ and queues at most one draw per kind and
// look, uploadEffects sends the arrays to their buffers, and drawParticles and drawTrail then draw
// the range a queued entry names. That order matters, because first and count index the arrays as
// they were collected. drawLine stands apart: it builds, uploads and draws one line at once, with
// the same line program the ribbons use.
constexpr size_t kParticleFloats = 8;  // centre, size, colour
constexpr size_t kRibbonFloats = 7;    // position, colour (the line program's layout)
constexpr size_t kLineFloats = 7;      // position, colour

}  // namespace

// Returns false before any GL object is made when the particle program fails to build, with the
// reason left in error.
bool Renderer::initEffects(bool gles, std::string& error) {
    if (!particleProgram_.build(glsl::kParticleVertex, glsl::kParticleFragment, "", gles, error))
        return false;
    particleViewProj_ = particleProgram_.uniform("uViewProj");
    particleRight_ = particleProgram_.uniform("uRight");
    particleUp_ = particleProgram_.uniform("uUp");
    // Ordered for a four-vertex triangle strip: lower left, lower right, upper left, upper right.
    // The shader also uses these values as the distance from the dot's centre.
    static const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleQuadVbo_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // Attributes 1 and 2 get no pointer here because their offset changes with each group;
    // drawParticles sets it. The divisor of 1 advances them once per instance, so all four corners
    // read the same particle.
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(1, 1);
    glVertexAttribDivisor(2, 1);

    makeLineVertexArray(ribbonVao_, ribbonVbo_);
    glBindVertexArray(0);
    return true;
}

void Renderer::releaseEffects() {
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
    if (particleQuadVbo_) glDeleteBuffers(1, &particleQuadVbo_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (ribbonVbo_) glDeleteBuffers(1, &ribbonVbo_);
    if (ribbonVao_) glDeleteVertexArrays(1, &ribbonVao_);
    // Zeroed names make a second call do nothing.
    particleVbo_ = particleQuadVbo_ = particleVao_ = ribbonVbo_ = ribbonVao_ = 0;
}

// Callers pass either ps or trail and null for the other. The null mesh and material mark the
// entry as no surface, so mergeBlendedDraws leaves it unmerged. The range counts particles for ps
// but vertices for a trail.
void Renderer::addEffect(const ParticleSystem* ps, const TrailRenderer* trail, float depth,
                         uint32_t first, uint32_t count) {
    const uint64_t key = blendedKey(queues::kTransparent, depth);
    // The index is taken before the push below, so it names the entry about to be added.
    order_.push_back({key, static_cast<uint32_t>(draws_.size())});
    draws_.push_back(
        {nullptr, 0, nullptr, nullptr, ps, trail, glm::mat4(1.0f), glm::vec4(1.0f), first, count});
}

// Adds six vertices in world space for each pair of neighbouring points, or none for a pair with
// no usable side direction. The s + 1 form of the test also copes with an empty list, where size()
// - 1 would wrap round.
void Renderer::appendRibbon(const TrailRenderer& t, const glm::vec3& camPos, double now) {
    const auto& pts = t.points();
    for (size_t s = 0; s + 1 < pts.size(); ++s) {
        const glm::vec3 a = pts[s].position, b = pts[s + 1].position;
        // Age 0 at the object (the newest point), 1 at the end of the trail's time.
        const float ka = t.ageOf(pts[s], now), kb = t.ageOf(pts[s + 1], now);
        const glm::vec4 ca = glm::mix(t.startColor, t.endColor, ka);
        const glm::vec4 cb = glm::mix(t.startColor, t.endColor, kb);
        // Halved because the strip reaches this far to either side of the path: with widths 1 to 0
        // and age 0.25 the width is 0.75 and wa is 0.375.
        const float wa = glm::mix(t.startWidth, t.endWidth, ka) * 0.5f;
        const float wb = glm::mix(t.startWidth, t.endWidth, kb) * 0.5f;
        // Perpendicular both to the segment and to the line from its middle to the camera, which
        // turns the strip's flat face to the viewer.
        glm::vec3 side = glm::cross(b - a, camPos - (a + b) * 0.5f);
        const float sl = glm::length(side);
        // The cross product vanishes when the points coincide or the segment points straight at
        // the camera; dividing by it would put invalid numbers in the buffer.
        if (sl < 1e-8f) continue;
        side /= sl;
        const glm::vec3 quad[6] = {a - side * wa, a + side * wa, b + side * wb,
                                   a - side * wa, b + side * wb, b - side * wb};
        const glm::vec4 cols[6] = {ca, ca, cb, ca, cb, cb};
        for (int k = 0; k < 6; ++k) {
            const float v[kRibbonFloats] = {quad[k].x, quad[k].y, quad[k].z, cols[k].r,
                                            cols[k].g, cols[k].b, cols[k].a};
            ribbonData_.insert(ribbonData_.end(), v, v + kRibbonFloats);
        }
    }
}

// Effects of one look (glowing or blended) are drawn together: every visible emitter's particles
// in one instanced call, every trail's ribbon in one call, each written far to near so that
// they blend among themselves in depth order. A software rasteriser pays dearly per call, so
// two hundred trails cost two calls, not two hundred. The group sorts with the other
// transparent surfaces at the depth of its nearest member.
void Renderer::collectEffects(const glm::vec3& camPos, const glm::vec3& camFwd) {
    // Cleared before the quality test, so that with effects off uploadEffects finds nothing left
    // over to send.
    particleData_.clear();
    ribbonData_.clear();
    if (!quality().current().effects) return;
    // Depth along the view direction, not distance; it is negative behind the camera.
    auto depthOf = [&](const glm::vec3& p) { return glm::dot(p - camPos, camFwd); };

    // The two looks need different blend functions, so they cannot share a call.
    for (const bool additive : {false, true}) {
        effectOrder_.clear();
        for (const ParticleSystem* ps : renderRegistry().particleSystems.items())
            if (ps->params.additive == additive && ps->particleCount() > 0 &&
                ps->isActiveAndEnabled())
                effectOrder_.push_back({depthOf(ps->transform().position()), ps});
        std::sort(effectOrder_.begin(), effectOrder_.end());
        // Counted in particles, not floats: with 80 floats already stored first is 10, and 24 more
        // make count 3.
        const uint32_t first = static_cast<uint32_t>(particleData_.size() / kParticleFloats);
        for (const EffectRef& ref : effectOrder_) {
            const auto* ps = static_cast<const ParticleSystem*>(ref.effect);
            // World-space particles are already placed, so they take the identity. The matrix
            // moves only the centre; the emitter's scale does not change sizeOf.
            const glm::mat4 m =
                ps->params.worldSpace ? glm::mat4(1.0f) : ps->transform().localToWorldMatrix();
            // Only emitters are sorted against each other; the particles of one emitter keep their
            // stored order.
            for (const ParticleSystem::Particle& p : ps->particles()) {
                const glm::vec3 c = glm::vec3(m * glm::vec4(p.position, 1.0f));
                const glm::vec4 col = ps->colorOf(p);
                const float v[kParticleFloats] = {c.x,   c.y,   c.z,   ps->sizeOf(p),
                                                  col.r, col.g, col.b, col.a};
                particleData_.insert(particleData_.end(), v, v + kParticleFloats);
            }
        }
        const uint32_t count =
            static_cast<uint32_t>(particleData_.size() / kParticleFloats) - first;
        // A count above zero also proves effectOrder_ is not empty, which front() and back() need.
        // The front emitter stands for the group, as drawParticles reads only its additive flag,
        // while back() supplies the nearest depth.
        if (count > 0)
            addEffect(static_cast<const ParticleSystem*>(effectOrder_.front().effect), nullptr,
                      effectOrder_.back().depth, first, count);
    }

    // Read once, so that all trails are aged against the same moment.
    const double now = time().time();
    for (const bool additive : {false, true}) {
        effectOrder_.clear();
        for (const TrailRenderer* t : renderRegistry().trailRenderers.items())
            if (t->additive == additive && t->points().size() >= 2 && t->isActiveAndEnabled())
                effectOrder_.push_back({depthOf(t->points().back().position), t});
        std::sort(effectOrder_.begin(), effectOrder_.end());
        const uint32_t first = static_cast<uint32_t>(ribbonData_.size() / kRibbonFloats);
        for (const EffectRef& ref : effectOrder_)
            appendRibbon(*static_cast<const TrailRenderer*>(ref.effect), camPos, now);
        const uint32_t count = static_cast<uint32_t>(ribbonData_.size() / kRibbonFloats) - first;
        // Can be zero even with trails listed, when appendRibbon skipped all their segments.
        if (count > 0)
            addEffect(nullptr, static_cast<const TrailRenderer*>(effectOrder_.front().effect),
                      effectOrder_.back().depth, first, count);
    }
}

void Renderer::uploadEffects() {
    auto upload = [this](uint32_t vbo, const std::vector<float>& data, size_t& capacity) {
        if (data.empty()) return;
        // streamVertices is given no buffer name, so the right buffer must be bound first. Each
        // buffer has its own capacity.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        streamVertices(data, capacity);
    };
    upload(particleVbo_, particleData_, particleCapacity_);
    upload(ribbonVbo_, ribbonData_, ribbonCapacity_);
}

void Renderer::drawParticles(const DrawData& d, const glm::mat4& viewProj) {
    glUseProgram(particleProgram_.id());
    glUniformMatrix4fv(particleViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(particleRight_, 1, glm::value_ptr(camRight_));
    glUniform3fv(particleUp_, 1, glm::value_ptr(camUp_));
    // Not undone here: the additive function is still set on return, so the code that draws next
    // has to choose its own.
    if (d.particles->params.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindVertexArray(particleVao_);
    // Must come before the pointer calls, which record the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // The group's start goes into the attribute pointers, since the instanced call takes no first
    // instance. For first = 10 the base is 10 * 8 * 4 = 320 bytes, with colours from byte 336.
    const size_t base = size_t(d.first) * kParticleFloats * sizeof(float);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kParticleFloats * sizeof(float),
                          reinterpret_cast<void*>(base));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kParticleFloats * sizeof(float),
                          reinterpret_cast<void*>(base + 4 * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(d.count));
    ++stats_.drawCalls;
}

void Renderer::drawTrail(const DrawData& d, const glm::mat4& viewProj) {
    glUseProgram(lineProgram_.id());
    glUniformMatrix4fv(lineViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    // White leaves the vertex colours as they are; without it the tint of an earlier drawLine
    // would remain in the shared program.
    glUniform4f(lineColor_, 1.0f, 1.0f, 1.0f, 1.0f);
    if (d.trail->additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindVertexArray(ribbonVao_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
    ++stats_.drawCalls;
}

void Renderer::drawLine(const LineRenderer& line, const glm::mat4& viewProj,
                        const glm::vec3& camPos) {
    const glm::mat4 m =
        line.useWorldSpace ? glm::mat4(1.0f) : line.transform().localToWorldMatrix();
    const size_t count = line.positions.size();
    // A loop adds the segment from the last point back to the first: four points give four
    // segments, or three when open. The % count below does the wrapping.
    const size_t segments = line.loop ? count : count - 1;
    float total = 0.0f;
    // Measured in the line's own coordinates, before the matrix, since only the ratios matter.
    // Segments of length 1 and 3 get colour ranges 0 to 0.25 and 0.25 to 1.
    for (size_t s = 0; s < segments; ++s)
        total += glm::length(line.positions[(s + 1) % count] - line.positions[s]);
    lineVertices_.clear();
    float walked = 0.0f;
    // A negative multiplier counts as zero. The width is applied after the matrix, so the object's
    // scale does not change it.
    const float half = std::max(line.widthMultiplier, 0.0f) * 0.5f;
    for (size_t s = 0; s < segments; ++s) {
        const glm::vec3 a = glm::vec3(m * glm::vec4(line.positions[s], 1.0f));
        const glm::vec3 b = glm::vec3(m * glm::vec4(line.positions[(s + 1) % count], 1.0f));
        const float len = glm::length(line.positions[(s + 1) % count] - line.positions[s]);
        // When all points coincide total is zero, and each segment then runs over the full range
        // from 0 to 1 instead of dividing by zero.
        const float t0 = total > 0.0f ? walked / total : 0.0f;
        walked += len;
        const float t1 = total > 0.0f ? walked / total : 1.0f;
        const glm::vec4 ca = glm::mix(line.startColor, line.endColor, t0);
        const glm::vec4 cb = glm::mix(line.startColor, line.endColor, t1);
        glm::vec3 side = glm::cross(b - a, camPos - (a + b) * 0.5f);
        const float sl = glm::length(side);
        // A segment without a side direction collapses to no width but still adds its six
        // vertices, unlike in appendRibbon.
        side = sl > 1e-8f ? side / sl * half : glm::vec3(0.0f);
        const glm::vec3 quad[6] = {a - side, a + side, b + side, a - side, b + side, b - side};
        const glm::vec4 cols[6] = {ca, ca, cb, ca, cb, cb};
        for (int k = 0; k < 6; ++k) {
            lineVertices_.insert(lineVertices_.end(), {quad[k].x, quad[k].y, quad[k].z});
            lineVertices_.insert(lineVertices_.end(), {cols[k].r, cols[k].g, cols[k].b, cols[k].a});
        }
    }
    // Reached with an open line of a single point, which has no segments.
    if (lineVertices_.empty()) return;
    glUseProgram(lineProgram_.id());
    glUniformMatrix4fv(lineViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    const glm::vec4 tint = line.material ? line.material->color() : glm::vec4(1.0f);
    glUniform4fv(lineColor_, 1, glm::value_ptr(tint));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    // Sent and drawn straight away because the next line reuses lineVertices_.
    streamVertices(lineVertices_, lineCapacity_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices_.size() / kLineFloats));
    ++stats_.drawCalls;
}

}  // namespace eng
