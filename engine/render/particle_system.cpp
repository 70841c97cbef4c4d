/*
 * Simulates the particles of each emitter on the CPU and counts them against one limit across all
 * emitters. Once started, update passes the frame time to simulate, which ages and moves the
 * living particles, drops the dead and then emits new ones. Playing outlasts emitting: it ends
 * when the last particle is gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace eng {

namespace {

// The count spans all emitters, so code that adds to or removes from particles_ must adjust it by
// the same amount.
size_t& total() {
    static size_t n = 0;
    return n;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    renderRegistry().particleSystems.add(this);
}

ParticleSystem::~ParticleSystem() {
    total() -= particles_.size();
    renderRegistry().particleSystems.remove(this);
}

size_t ParticleSystem::liveTotal() {
    return total();
}

void ParticleSystem::start() {
    // Clamped before the cast below, where a negative limit would turn into a huge size.
    params.maxParticles = std::clamp(params.maxParticles, 0, static_cast<int>(kMaxTotal));
    particles_.reserve(static_cast<size_t>(params.maxParticles));
    // A xorshift state of zero would stay zero forever, so seed 0 is replaced by 1.
    rng_ = params.seed ? params.seed : 1u;
    started_ = true;
    if (playOnStart && !playing_) play();
}

void ParticleSystem::play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    if (!started_) {
        playOnStart = true;  // plays when it starts
        return;
    }
    playing_ = true;
    emitting_ = true;
    // Negative time is the delay still to run: a delay of 0.5 starts at -0.5 and simulate counts
    // it up to zero.
    elapsed_ = -std::max(params.delay, 0.0f);
    carry_ = 0.0f;
    // Keeps the distance moved since an earlier run from being taken for speed.
    hasLastPosition_ = false;
    emitterVelocity_ = glm::vec3(0.0f);
    if (elapsed_ >= 0.0f) emit(params.burst);
}

void ParticleSystem::pause() {
    if (!started_) playOnStart = false;
    paused_ = true;
}

void ParticleSystem::stop(bool clear) {
    emitting_ = false;
    paused_ = false;
    if (!started_) playOnStart = false;
    if (clear) {
        // Must come before the clear, while the size is still known.
        total() -= particles_.size();
        particles_.clear();
    }
}

float ParticleSystem::random01() {
    // xorshift32: the emitter's own sequence, so effects never disturb the game's random draws.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Uses the top 24 bits divided by 2^24, which a float holds exactly, so the result is at least
    // 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::emit(int n) {
    if (n <= 0) return;
    const Transform& t = transform();
    const glm::vec3 origin = params.worldSpace ? t.position() : glm::vec3(0.0f);
    const float spread = glm::radians(std::clamp(params.spreadDeg, 0.0f, 180.0f));
    const float cosMax = std::cos(spread);
    const glm::vec3 ls = t.lossyScale();
    // One factor serves speed and size, so the largest axis is used: a scale of (1, -3, 2) gives
    // 3.
    const float scale = std::max({std::abs(ls.x), std::abs(ls.y), std::abs(ls.z)});
    for (int i = 0; i < n; ++i) {
        // Checked for each particle, as either limit can be reached partway; the rest of the
        // request is dropped, not saved for later.
        if (particles_.size() >= static_cast<size_t>(params.maxParticles) || total() >= kMaxTotal)
            return;
        // A direction spread evenly over the cone's cap around +z.
        const float z = 1.0f - random01() * (1.0f - cosMax);
        // Rounding could push the difference slightly below zero, where the square root would give
        // NaN.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const float a = random01() * 6.2831853f;
        glm::vec3 dir(r * std::cos(a), r * std::sin(a), z);
        if (params.worldSpace) dir = t.rotation() * dir;
        const float speed = params.speedMin + (params.speedMax - params.speedMin) * random01();
        const glm::vec3 carried =
            params.worldSpace ? emitterVelocity_ * params.inheritVelocity : glm::vec3(0.0f);
        // The carried velocity is already in world units, so the scale is not applied to it. The
        // minimum life keeps the age / life divisions from dividing by zero.
        particles_.push_back(
            {origin, dir * speed * scale + carried, 0.0f, std::max(params.lifetime, 1e-3f), scale});
        ++total();
    }
}

void ParticleSystem::trackEmitterVelocity(float dt) {
    // Faster than this is a jump (a respawn, a teleport), not a motion to carry along.
    static constexpr float kMaxCarriedSpeed = 80.0f;
    // Needs a positive dt, which simulate ensures. Moving 1 unit in 1/60 s is 60 units per second
    // and is carried; 2 units make 120 and count as a jump.
    const glm::vec3 at = transform().position();
    glm::vec3 v(0.0f);
    if (hasLastPosition_) v = (at - lastPosition_) / dt;
    emitterVelocity_ = glm::length(v) <= kMaxCarriedSpeed ? v : glm::vec3(0.0f);
    lastPosition_ = at;
    hasLastPosition_ = true;
}

void ParticleSystem::update() {
    if (started_) simulate(time().deltaTime());
}

void ParticleSystem::simulate(float dt) {
    if (!playing_ || paused_ || dt <= 0.0f) return;
    // Runs before the emission below, and during the delay as well, so that new particles get this
    // step's velocity.
    if (params.inheritVelocity != 0.0f && params.worldSpace) trackEmitterVelocity(dt);
    const glm::vec3 g(0.0f, -params.gravity, 0.0f);
    size_t live = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        // Packs survivors towards the front in their old order; live never passes i, so no unread
        // particle is overwritten.
        particles_[live++] = p;
    }
    total() -= particles_.size() - live;
    particles_.resize(live);

    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    if (elapsed_ < 0.0f) {  // still waiting for its start
        elapsed_ += dt;
        if (elapsed_ >= 0.0f) emit(params.burst);
        return;
    }
    elapsed_ += dt;
    if (!params.loop && elapsed_ >= params.duration) {
        emitting_ = false;
        return;
    }
    // Fractions carry over between steps: at a rate of 30 and 1/60 s, each step adds 0.5, so one
    // particle appears every second step.
    carry_ += params.rate * dt;
    const int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    emit(n);
}

float ParticleSystem::sizeOf(const Particle& p) const {
    const float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // Halfway through its life, a particle going from 0.2 to 0 has size 0.1, times its scale.
    return (params.sizeStart + (params.sizeEnd - params.sizeStart) * k) * p.scale;
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    const float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return params.startColor + (params.endColor - params.startColor) * k;
}

}  // namespace eng
