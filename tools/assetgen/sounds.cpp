/*
 * Synthesises the game's sound clips sample by sample and hands them to Out as wav data. The
 * laser, missile and explosion generators return raw samples that pass through finish, which sets
 * their level and fades the end. Engine clips skip finish, because a fade would break their loop.
 * Noise comes from generators with fixed seeds local to each call, so a clip does not depend on
 * the order in which clips are built.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {

constexpr float kTau = 6.2831853f;

// A linear congruential generator that relies on unsigned wrap-around. The low 8 bits are dropped
// and the other 24 fit a float exactly; a shifted value of 2^22 gives 0.5 - 1 = -0.5.
struct Rng {
    unsigned s;
    float next() {  // -1..1
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 23) - 1.0f;
    }
};

std::vector<float> laser(float f0, float f1, float dur, float bright) {
    int n = int(dur * kSoundRate);
    std::vector<float> out(static_cast<size_t>(n));
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / kSoundRate, u = t / dur;
        // The pitch falls by equal ratios, not equal steps: from 1900 to 420 it passes about 893
        // Hz halfway.
        float f = f0 * std::pow(f1 / f0, u);
        // Phase is summed per sample because the frequency changes; multiplying the current
        // frequency by t would bend the sweep.
        phase += kTau * f / kSoundRate;
        // The attack takes 1/400 s to avoid a click. Decay follows u, so each length ends near
        // exp(-4.5), about 0.011.
        float env = std::min(1.0f, t * 400) * std::exp(-u * 4.5f);
        float s = std::sin(phase) + bright * std::sin(2 * phase + 0.3f) * 0.5f +
                  0.25f * std::sin(3.01f * phase);
        out[size_t(i)] = 0.45f * env * s;
    }
    return out;
}

std::vector<float> missile(float pitch, float dur, unsigned seed) {
    int n = int(dur * kSoundRate);
    std::vector<float> out(static_cast<size_t>(n));
    Rng r{seed};
    float lp = 0, bp = 0, phase = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / kSoundRate, u = t / dur;
        // Rising filtered noise (the motor) over a short thump (the launch).
        float cutoff = 0.05f + 0.25f * u * pitch;
        // Here cutoff is the fraction of the gap closed per sample, not hertz; it must stay below
        // 1. At pitch 1 it climbs from 0.05 to 0.3.
        lp += (r.next() - lp) * cutoff;
        // A second, slower follower; subtracting it from lp below removes the low end and leaves a
        // band of noise.
        bp += (lp - bp) * 0.3f;
        phase += kTau * (60 + 140 * u) * pitch / kSoundRate;
        float thump = std::sin(kTau * 70 * t) * std::exp(-t * 25);
        float env = std::min(1.0f, t * 60) * (1 - u) * (1 - u);
        out[size_t(i)] =
            0.5f * (1.6f * (lp - bp) * env + 0.6f * thump + 0.08f * std::sin(phase) * env);
    }
    return out;
}

std::vector<float> explosion() {
    const float dur = 1.8f;
    int n = int(dur * kSoundRate);
    std::vector<float> out(static_cast<size_t>(n));
    Rng r{901};
    float lp1 = 0, lp2 = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / kSoundRate;
        lp1 += (r.next() - lp1) * 0.08f;
        lp2 += (lp1 - lp2) * 0.08f;
        // Each sample draws twice from r, first for the rumble and then here, so swapping the
        // draws changes the sound.
        float crack = r.next() * std::exp(-t * 30);
        // The phase is quadratic in t, so the pitch drops at twice the written rate: 55 - 40t, or
        // 35 Hz at half a second.
        float boom = std::sin(kTau * (55 - 20 * t) * t) * std::exp(-t * 3.2f);
        float rumble = lp2 * 6 * std::exp(-t * 2.2f);
        float env = std::min(1.0f, t * 300);
        out[size_t(i)] =
            std::clamp(env * (0.35f * crack + 0.55f * boom + 0.6f * rumble), -1.0f, 1.0f);
    }
    return out;
}

// Every component has a whole number of cycles in the clip, so its end meets its start.
std::vector<float> engine(int fundamental, int harmonics, float grit, unsigned seed) {
    const int n = kSoundRate;  // one second
    std::vector<float> out(size_t(n), 0);
    Rng r{seed};
    // Harmonics use slots 1 to harmonics and the 40 grit tones start at slot harmonics, so the top
    // harmonic shares its phase with the first grit tone.
    std::vector<float> ph(size_t(harmonics) + 40);
    for (auto& p : ph) p = (r.next() + 1) * 3.14159f;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / kSoundRate, s = 0;
        for (int h = 1; h <= harmonics; ++h)
            s += std::sin(kTau * float(fundamental * h) * t + ph[size_t(h)]) / float(h);
        // Firing pulses: amplitude wobble at whole hertz.
        s *= 0.75f + 0.25f * std::sin(kTau * float(fundamental / 2) * t);
        // Real noise would not join up at the loop point, so grit is 40 sines at whole hertz, from
        // 180 to 1623.
        float g = 0;
        for (int k = 0; k < 40; ++k)
            g += std::sin(kTau * float(180 + 37 * k) * t + ph[size_t(harmonics) + size_t(k)]);
        out[size_t(i)] = 0.28f * s + grit * 0.008f * g;
    }
    return out;
}

// One-shots end in silence (a short fade) and peak at `peak`, below full scale.
std::vector<float> finish(std::vector<float> v, float peak) {
    float m = 0;
    for (float x : v) m = std::max(m, std::fabs(x));
    float g = m > 0 ? peak / m : 1.0f;
    // 220 samples, or 10 ms; the factor runs from 219/220 to 0 on the last sample. A shorter clip
    // fades over its whole length.
    size_t fade = std::min(v.size(), size_t(kSoundRate / 100));
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] *= g;
        if (i + fade >= v.size()) v[i] *= float(v.size() - 1 - i) / float(fade);
    }
    return v;
}

}  // namespace

void buildSounds(Out& out) {
    out.wav("Externals/Sounds/Missile/Laser_01", finish(laser(1900, 420, 0.22f, 0.6f), 0.7f),
            kSoundRate);
    out.wav("Externals/Sounds/Missile/Laser_02", finish(laser(2600, 700, 0.18f, 0.9f), 0.7f),
            kSoundRate);
    out.wav("Externals/Sounds/Missile/Laser_03", finish(laser(1300, 260, 0.28f, 0.4f), 0.7f),
            kSoundRate);
    out.wav("Externals/Sounds/Missile/Missile_01", finish(missile(1.0f, 0.7f, 121), 0.8f),
            kSoundRate);
    out.wav("Externals/Sounds/Missile/Missile_02", finish(missile(1.3f, 0.8f, 122), 0.8f),
            kSoundRate);
    out.wav("Externals/Sounds/Missile/Missile_03", finish(missile(0.8f, 0.9f, 123), 0.9f),
            kSoundRate);
    out.wav("Externals/Sounds/Explosion/Explosion_01b", finish(explosion(), 0.95f), kSoundRate);
    out.wav("Externals/Sounds/Engine/Engine_1", engine(36, 8, 1.0f, 901), kSoundRate);
    out.wav("Externals/Sounds/Engine/Engine_2", engine(48, 7, 0.7f, 902), kSoundRate);
    out.wav("Externals/Sounds/Engine/Engine_3", engine(42, 9, 1.3f, 903), kSoundRate);
}

}  // namespace ag
