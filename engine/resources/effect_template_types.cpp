// Template component types of the effects: "ParticleBurst" (an emitter) and "TrailRenderer".
// A "shader" of "additive" makes either glow (added light) instead of blending.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/component_json.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_values.h"
#include "engine/scene/game_object.h"

namespace eng {

void registerEffectTypes(ComponentRegistry& r) {
    r.add("ParticleBurst", [](GameObject& o, const ComponentJson& data) {
        const nlohmann::json& j = data.value;
        auto* ps = o.addComponent<ParticleSystem>();
        // A reference into the component, so the assignments below take effect directly; params
        // also still holds the defaults that several of them fall back on.
        ParticleParams& p = ps->params;
        // Negative counts, rates and delays are raised to zero.
        p.burst = std::max(0, json::intOr(j, "count", 0));
        p.rate = std::max(0.0f, json::floatOr(j, "rate", 0.0f));
        p.loop = j.value("loop", false);
        p.duration = json::floatOr(j, "duration", p.duration);
        p.delay = std::max(0.0f, json::floatOr(j, "delay", 0.0f));
        // The floor keeps the lifetime above zero: 0 in the template becomes 0.01.
        p.lifetime = std::max(0.01f, json::floatOr(j, "lifetime", p.lifetime));
        // One pair carries both limits, the minimum in x and the maximum in y; without the key
        // both keep their defaults. "size" below does the same with start and end.
        const glm::vec2 speed = json::vec2Or(j, "speed", {p.speedMin, p.speedMax});
        p.speedMin = speed.x;
        p.speedMax = speed.y;
        const glm::vec2 size = json::vec2Or(j, "size", {p.sizeStart, p.sizeEnd});
        p.sizeStart = size.x;
        p.sizeEnd = size.y;
        p.startColor = json::vec4Or(j, "startColor", p.startColor);
        p.endColor = json::vec4Or(j, "endColor", p.endColor);
        p.gravity = json::floatOr(j, "gravity", 0.0f);
        p.spreadDeg = json::floatOr(j, "spreadDeg", p.spreadDeg);
        p.seed = json::intOr(j, "seed", 1u);
        p.worldSpace = j.value("worldSpace", true);
        p.inheritVelocity = json::floatOr(j, "inheritVelocity", 0.0f);
        // Bounds what a template can ask for: 10000 becomes 4096 and -5 becomes 0.
        p.maxParticles = std::clamp(json::intOr(j, "maxParticles", p.maxParticles), 0, 4096);
        // The match is exact; a missing key or any other string leaves blending on.
        p.additive = j.value("shader", std::string()) == "additive";
    });
    r.add("TrailRenderer", [](GameObject& o, const ComponentJson& data) {
        const nlohmann::json& j = data.value;
        auto* t = o.addComponent<TrailRenderer>();
        // A negative time is raised to zero, while the widths are taken as written.
        t->time = std::max(0.0f, json::floatOr(j, "time", t->time));
        t->startWidth = json::floatOr(j, "startWidth", t->startWidth);
        t->endWidth = json::floatOr(j, "endWidth", t->endWidth);
        t->startColor = json::vec4Or(j, "startColor", t->startColor);
        t->endColor = json::vec4Or(j, "endColor", t->endColor);
        t->additive = j.value("shader", std::string()) == "additive";
    });
}

}  // namespace eng
