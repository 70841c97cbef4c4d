#pragma once
// A particle emitter: a burst at play, then a rate per second while it emits (for `duration`
// seconds, or until stopped when it loops), each particle living `lifetime` seconds with a start
// speed inside a cone around the object's +z (plus a share of the emitter's own velocity when
// asked), under gravity, its size and colour moving from
// their start to their end values over its life. Speeds and sizes follow the object's scale.
// Simulated in scaled time, so a paused game freezes it. Drawn by the renderer as camera-facing
// quads, one instanced call per emitter, in the transparent queue.
//
// Capped: at most `maxParticles` at once per emitter and kMaxTotal over every emitter; storage is
// reserved when the emitter starts, so a steady frame allocates nothing. "Finished" when it no
// longer emits and its last particle has died.

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/render_registry.h"
#include "engine/scene/component.h"

namespace eng {

struct ParticleParams {
    int burst = 0;          // emitted at once when it starts playing
    float rate = 0.0f;      // per second while emitting
    bool loop = false;      // keeps emitting past `duration` until stopped or looping is off
    float duration = 1.0f;  // seconds of emission
    float delay = 0.0f;     // seconds from play to the burst and the start of emission
    float lifetime = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;
    float sizeStart = 0.2f, sizeEnd = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 0.0f;   // units/s² downward; negative rises
    float spreadDeg = 180;  // half-angle around +z; 180: every direction
    uint32_t seed = 1;
    bool worldSpace = true;  // particles stay where they were emitted as the object moves
    // Share of the moving emitter's own velocity a new particle takes along (world space only):
    // smoke from a moving car goes with it and falls behind slowly instead of standing still.
    float inheritVelocity = 0.0f;
    bool additive = false;  // glowing (added) rather than blended
    int maxParticles = 256;
};

class ParticleSystem : public Component {
  public:
    static constexpr size_t kMaxTotal = 16384;
    struct Particle {
        glm::vec3 position;  // world, or local in local space
        glm::vec3 velocity;
        float age;
        float life;
        float scale;  // the emitter's scale when it was emitted (speed and size follow it)
    };

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleParams params;
    bool playOnStart = true;

    void start() override;
    void update() override;

    void play();
    // Freezes emission and the particles.
    void pause();
    // Stops emitting; the particles live out their lives (or vanish with `clear`).
    void stop(bool clear = false);
    void setLooping(bool on) { params.loop = on; }
    bool looping() const { return params.loop; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool finished() const { return started_ && !isEmitting() && particles_.empty(); }

    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Size and colour of a particle at its age.
    float sizeOf(const Particle& p) const;
    glm::vec4 colorOf(const Particle& p) const;

    // Moves the simulation on by `dt` seconds (the frame's update does it with the frame time).
    void simulate(float dt);

    static size_t liveTotal();

  private:
    friend class RenderList<ParticleSystem>;
    void emit(int n);
    void trackEmitterVelocity(float dt);
    float random01();

    std::vector<Particle> particles_;
    bool started_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    float carry_ = 0.0f;
    uint32_t rng_ = 1;
    glm::vec3 lastPosition_{0.0f};
    glm::vec3 emitterVelocity_{0.0f};
    bool hasLastPosition_ = false;
    size_t registryIndex_ = 0;
};

}  // namespace eng
