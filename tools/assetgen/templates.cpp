/*
 * Builds the game's object templates as JSON trees and writes each one through Out under its
 * resource path. Every tree starts from the same blank object, to which components and children
 * are appended; particle effects share one function that fixes their field names. The projectiles
 * are generated in a loop from the ammo table, while the basic shapes and the remaining effects
 * are spelled out one at a time. Appending copies the JSON value, so a part has to be complete
 * before it is added to its parent.
 */
#include "templates.h"

#include <algorithm>

#include "ammo.h"

namespace ag {

namespace {

using nlohmann::json;

json v3(float x, float y, float z) {
    return json::array({x, y, z});
}
json rgba(glm::vec3 c, float a) {
    return json::array({c.r, c.g, c.b, a});
}

// An identity transform with both lists present but empty, so callers can push_back at once. The
// braces become a JSON object because each inner pair starts with a string.
json object(const std::string& name) {
    return {{"name", name},         {"position", v3(0, 0, 0)},     {"rotation", v3(0, 0, 0)},
            {"scale", v3(1, 1, 1)}, {"components", json::array()}, {"children", json::array()}};
}

// Callers use it in two ways: a one-off burst has a count, loop false and rate 0, while a steady
// stream has count 0, loop true and a rate. The long run of numbers is positional, and two swapped
// floats would still compile, so check the order when editing a call. Negative gravity is used for
// particles that should rise.
json burst(int count, float duration, float lifetime, float speed0, float speed1, float size0,
           float size1, glm::vec4 c0, glm::vec4 c1, float gravity, float spread, bool loop,
           float rate, unsigned seed, const char* shader = "sprite") {
    return {{"type", "ParticleBurst"},
            {"count", count},
            {"duration", duration},
            {"lifetime", lifetime},
            {"speed", json::array({speed0, speed1})},
            {"size", json::array({size0, size1})},
            {"startColor", json::array({c0.r, c0.g, c0.b, c0.a})},
            {"endColor", json::array({c1.r, c1.g, c1.b, c1.a})},
            {"gravity", gravity},
            {"spreadDeg", spread},
            {"loop", loop},
            {"rate", rate},
            {"seed", seed},
            {"shader", shader}};
}

// A few large soft particles rather than many small ones: a software rasteriser pays for every
// covered pixel, so an explosion is a flash, a dozen fire balls and a handful of smoke puffs.
json explosion(const std::string& name, float scale, int count, glm::vec3 color, float smoke,
               float gravity, float life, unsigned seed) {
    // Layers a single flash, the fire balls and optional smoke, each with its own seed offset so
    // they do not share a random sequence. Scale multiplies speeds and sizes but leaves times and
    // gravity alone, so a larger blast does not last longer unless life is raised too.
    json o = object(name);
    o["components"].push_back(burst(1, 0.05f, 0.16f, 0.0f, 0.0f, 2.4f * scale, 3.2f * scale,
                                    glm::vec4(1, 0.95f, 0.8f, 0.9f), glm::vec4(1, 0.7f, 0.3f, 0), 0,
                                    180, false, 0, seed + 7, "additive"));
    o["components"].push_back(burst(count, 0.1f, life, 1.5f * scale, 4.5f * scale, 0.7f * scale,
                                    1.5f * scale, glm::vec4(color, 1), glm::vec4(color * 0.3f, 0),
                                    gravity, 180, false, 0, seed, "additive"));
    // Smoke is a ratio of puffs to fire balls, cut to a whole number: 12 balls at 0.5 give 6
    // puffs, 8 balls at 1.5 give 12.
    if (smoke > 0) {
        // The smoke rises as the fire dies down, and outlives it.
        json puff = burst(int(float(count) * smoke), 0.3f, life * 2.2f, 0.4f * scale, 1.5f * scale,
                          0.9f * scale, 2.4f * scale, glm::vec4(0.3f, 0.28f, 0.26f, 0.7f),
                          glm::vec4(0.5f, 0.5f, 0.5f, 0), -0.6f, 180, false, 0, seed + 1);
        // A puff born at this delay ends at 0.35 + 2.2 = 2.55 times life, 1.785 s for a life of
        // 0.7. The removal time below, 2.4 * 0.7 + 0.3 = 1.98 s, comes later, and does so while
        // life is under 2. Change these factors together.
        puff["delay"] = life * 0.35f;
        o["components"].push_back(puff);
    }
    // A finished effect removes itself (nothing in the game does).
    o["destroyAfter"] = life * (smoke > 0 ? 2.4f : 1.2f) + 0.3f;
    return o;
}

}  // namespace

void buildTemplates(Out& out) {
    out.json("Prefabs/General/goEmpty", object("goEmpty"));
    {
        json q = object("qdEmpty");
        // The extra braces inside json::array matter: they make a list holding one material
        // object, where fewer would turn its fields into list entries.
        q["components"].push_back({{"type", "MeshRenderer"},
                                   {"mesh", "builtin:quad"},
                                   {"materials", json::array({{{"name", "mtQuad"},
                                                               {"color", rgba({1, 1, 1}, 1)},
                                                               {"shader", "lit"}}})}});
        q["components"].push_back({{"type", "MeshCollider"}, {"mesh", "builtin:quad"}});
        out.json("Prefabs/General/qdEmpty", q);
    }
    {
        json c = object("cbCube1");
        c["components"].push_back({{"type", "MeshRenderer"},
                                   {"mesh", "builtin:cube"},
                                   {"materials", json::array({{{"name", "mtCube"},
                                                               {"color", rgba({1, 1, 1}, 1)},
                                                               {"shader", "lit"}}})}});
        c["components"].push_back({{"type", "BoxCollider"},
                                   {"center", v3(0, 0, 0)},
                                   {"size", v3(1, 1, 1)},
                                   {"isTrigger", false}});
        out.json("Prefabs/General/cbCube1", c);
    }
    // The ammo table must have an entry for each index from 0 to 9. The index also feeds the
    // particle seeds, 200 + i for lasers and 300 + i for missiles, so no two projectiles share
    // one.
    for (int i = 0; i < 10; ++i) {
        const AmmoLook& a = ammoLook(i);
        // The fixed "0" gives two digits for numbers up to 9, such as goAmmo_Laser_03. The output
        // path comes from a.templ() instead, so a change of naming has to cover both.
        std::string name = a.laser ? "goAmmo_Laser_0" + std::to_string(a.number)
                                   : "goAmmo_Missile_0" + std::to_string(a.number);
        json o = object(name);
        o["components"].push_back({{"type", "MeshRenderer"}, {"mesh", a.mesh()}});
        // Lasers share one thickness, while missiles get thicker with their number: number 5 gives
        // 0.1 + 0.06 = 0.16. The box lies lengthwise along z.
        float w = a.laser ? 0.12f : 0.1f + 0.012f * float(a.number);
        o["components"].push_back({{"type", "BoxCollider"},
                                   {"center", v3(0, 0, 0)},
                                   {"size", v3(w, w, a.length)},
                                   {"isTrigger", true}});
        o["components"].push_back(
            {{"type", "Rigidbody"}, {"mass", 1}, {"isKinematic", true}, {"useGravity", false}});
        o["components"].push_back({{"type", "MbvAmmo"}});
        json effects = object("goAmmoEffects");
        json effect = object("goAmmoEffect");
        // The box is centred on the origin, so half the length back along z is the tail: a length
        // of 0.8 puts the effect at z = -0.4, and the trail starts behind the projectile instead
        // of in its middle.
        effect["position"] = v3(0, 0, -a.length / 2);
        effect["components"].push_back({{"type", "MbvAmmoEffect"}});
        if (a.laser) {
            // Both ends keep the same colour and just the alpha drops to 0, so the ribbon fades
            // out without changing hue while it narrows to a point.
            effect["components"].push_back({{"type", "TrailRenderer"},
                                            {"time", 0.12f},
                                            {"startWidth", 0.06f},
                                            {"endWidth", 0.0f},
                                            {"startColor", rgba(a.color, 0.9f)},
                                            {"endColor", rgba(a.color, 0)},
                                            {"shader", "additive"}});
            // The glowing ribbon is the laser's trail; a few sparks trail off it.
            effect["components"].push_back(burst(0, 0, 0.2f, 0.1f, 0.4f, 0.08f, 0.01f,
                                                 glm::vec4(a.color, 0.8f), glm::vec4(a.color, 0), 0,
                                                 25, true, 6, 200u + unsigned(i), "additive"));
        } else {
            // Unlike the laser's, this ribbon widens as it ages and lasts five times as long, and
            // it uses the sprite shader because added light would make grey smoke glow.
            effect["components"].push_back({{"type", "TrailRenderer"},
                                            {"time", 0.6f},
                                            {"startWidth", 0.08f},
                                            {"endWidth", 0.25f},
                                            {"startColor", json::array({0.9f, 0.9f, 0.88f, 0.7f})},
                                            {"endColor", json::array({0.6f, 0.6f, 0.6f, 0.0f})},
                                            {"shader", "sprite"}});
            effect["components"].push_back(
                burst(0, 0, 0.8f, 0.05f, 0.3f, 0.14f, 0.45f, glm::vec4(0.85f, 0.83f, 0.8f, 0.7f),
                      glm::vec4(0.55f, 0.55f, 0.55f, 0), -0.3f, 15, true, 4, 300u + unsigned(i)));
        }
        // Innermost first: these are copies, so anything added to effect or effects after its push
        // would be absent from the written template.
        effects["children"].push_back(effect);
        o["children"].push_back(effects);
        out.json(a.templ(), o);
    }
    out.json(
        "IronHive/Effects/Explosion_Standard",
        explosion("Explosion_Standard", 1.0f, 12, {1.0f, 0.6f, 0.15f}, 0.5f, -1.0f, 0.7f, 501));
    out.json(
        "IronHive/Effects/Explosion_SmokeSmall",
        explosion("Explosion_SmokeSmall", 0.6f, 8, {0.9f, 0.5f, 0.2f}, 1.5f, -0.5f, 0.6f, 502));
    out.json("IronHive/Effects/Explosion_SmokeGroundSmall",
             explosion("Explosion_SmokeGroundSmall", 0.6f, 8, {0.75f, 0.6f, 0.4f}, 1.5f, -2.0f,
                       0.7f, 503));
    // Scale 3 gives fire balls of size 2.1 to 4.5. With life doubled to 1.4 the effect removes
    // itself after 2.4 * 1.4 + 0.3 = 3.66 s.
    out.json("IronHive/Effects/Explosion_Nuke",
             explosion("Explosion_Nuke", 3.0f, 24, {1.0f, 0.75f, 0.3f}, 0.5f, -0.4f, 1.4f, 504));
    {  // Sparks where a projectile strikes a unit.
        json h = object("HitFlash");
        h["components"].push_back(burst(14, 0.05f, 0.22f, 2.0f, 6.0f, 0.35f, 0.05f,
                                        glm::vec4(1, 0.95f, 0.75f, 1), glm::vec4(1, 0.5f, 0.1f, 0),
                                        6.0f, 180, false, 0, 506, "additive"));
        // Burst and lifetime together take 0.05 + 0.22 = 0.27 s, so the sparks are gone well
        // before the removal.
        h["destroyAfter"] = 0.6f;
        out.json("IronHive/Effects/HitFlash", h);
        // Grey smoke from the engine of a badly damaged car, for as long as it stays damaged.
        // The camera rides just behind and above the car: thin, short-lived puffs that rise a
        // little and go along with the car, falling behind slowly, so the road ahead stays in
        // view. The rate is the most; the car's smoke turns it down while the damage is milder.
        json c = object("CarSmoke");
        c["rotation"] = v3(-90, 0, 0);  // +z up
        json puff = burst(0, 0, 1.1f, 0.3f, 0.6f, 0.15f, 0.6f, glm::vec4(0.42f, 0.41f, 0.4f, 0.5f),
                          glm::vec4(0.75f, 0.75f, 0.75f, 0), -0.3f, 25, true, 10, 507);
        // The puffs keep nine tenths of the car's speed: at 20 units a second they move at 18 and
        // drop back by 2.
        puff["inheritVelocity"] = 0.9f;
        // At 10 puffs a second living 1.1 s about 11 exist at once, so this cap leaves room to
        // spare.
        puff["maxParticles"] = 32;
        c["components"].push_back(puff);
        out.json("IronHive/Effects/CarSmoke", c);
    }
    {
        json f = object("goFlameThrower_01");
        // Speeds of 6 to 9 over half a second carry the flame about 3 to 4.5 units, so reach
        // depends on speed and lifetime together. There is no destroyAfter here or on CarSmoke:
        // both loop until something else ends them.
        f["components"].push_back(burst(0, 0, 0.5f, 6, 9, 0.15f, 0.9f, glm::vec4(1, 0.85f, 0.3f, 1),
                                        glm::vec4(0.8f, 0.2f, 0.05f, 0), -0.5f, 12, true, 120, 505,
                                        "additive"));
        out.json("Prefabs/Effects/FlameThrowers/goFlameThrower_01", f);
    }
}

}  // namespace ag
