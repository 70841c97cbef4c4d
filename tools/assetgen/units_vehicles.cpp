// Vehicles: the car with its four weapon resources, three drones and five launchers. The
// places of the parts come from the game's model table (UnitKit); the shapes are ours, authored
// in unit space around the table's collider boxes, gun and wheel positions.

#include <algorithm>
#include <cmath>

#include "game/rules/GameEnums.h"
#include "palette.h"
#include "unit_kit.h"
#include "units.h"

namespace ag {

namespace {

using glm::vec3;

// Builds the car and three drones from boxes, cylinders and spheres, then calls the launcher
// builders, so that one call to buildVehicles covers them all. Each builder opens a UnitKit for
// one unit kind, registers materials, draws one mesh per slot in unit space and gives it to k.add,
// which takes the mesh over by move. finish follows the last part, and then the unit's name and
// triangles go to the shared items list. Guns are drawn with the housing and barrel helpers where
// their shape allows, using materials registered in the resource that holds the gun. The car's
// triangles also supply the application icons.
const char* kCover = "mtCover1 (Instance)";
const char* kGunMetal = "mtGunMetal (Instance)";

// Gun materials every gun resource carries: the cover plate the fire buttons tint.
struct GunMats {
    // Both fields are ints and are filled by position in gunMats, so the order here and there must
    // stay the same.
    int cover, metal;
};
// The indices belong to the resource passed in. The car therefore asks again for each weapon
// resource, while a drone, whose guns use its base resource, asks once for all its guns.
GunMats gunMats(UnitKit& k, const std::string& res) {
    return {k.plainMat(res, kCover, glm::vec3(0.396f)), k.plainMat(res, kGunMetal, pal::gunMetal)};
}

// A gun housing from z0 to z1 around (x, y) with a cover plate on top.
void housing(Mesh& m, const GunMats& g, vec3 c, vec3 size) {
    // c is the centre and size the full extents, so the front face lies at c.z + size.z / 2;
    // callers start their barrels at or just behind it.
    m.setMaterial(g.metal);
    m.boxC(c, size);
    m.setMaterial(g.cover);
    // The plate is 12 % of the housing's height thick, and its centre is raised by half of that
    // above the top face, so it rests exactly on it. A housing 0.12 high at y 0.93 ends at 0.99
    // and its plate at 1.0044.
    m.boxC(c + vec3(0, size.y * 0.5f + size.y * 0.06f, 0),
           vec3(size.x * 0.8f, size.y * 0.12f, size.z * 0.85f));
}

// The muzzle is at to, and from must differ from it, because normalizing a zero vector gives no
// usable direction.
void barrel(Mesh& m, const GunMats& g, vec3 from, vec3 to, float r) {
    m.setMaterial(g.metal);
    m.cylinder(from, to, r, r, 8);
    // The muzzle ring reaches back from the end by 1.2 radii and so does not lengthen the barrel.
    // For r = 0.03 it is 0.036 long with radius 0.0405; a barrel shorter than that would have its
    // ring stick out behind from.
    m.cylinder(to - glm::normalize(to - from) * (r * 1.2f), to, r * 1.35f, r * 1.35f, 8);
}

SheetItem sheet(UnitKit& k) {
    return {k.name(), k.tris()};
}

// The game's own icon for a home screen or an install prompt, at the sizes they ask for: the
// car on a rounded square of the interface's colours, opaque, the car inside the middle 80 %
// that a masking launcher keeps.
void appIcons(Out& out, const std::vector<ColorTri>& car) {
    // Measures below are fractions of n, so both icons have the same layout; the outline width is
    // the exception, being whole pixels.
    for (const int size : {192, 512}) {
        const float n = static_cast<float>(size);
        Image img(size, size);
        img.gradientRect(0, 0, n, n, glm::vec4(pal::uiPanel, 1), glm::vec4(pal::uiDark, 1),
                         n * 0.18f);
        img.ring(n / 2, n / 2, n * 0.36f, n * 0.025f, glm::vec4(pal::uiEdge, 0.55f));
        Image drawn = render(car, orbitView(car, 35, 24, 0.08f), size, size);
        // The width is 3 pixels at 192 and 8 at 512; the floor of 2 matters only for sizes below
        // 128. The outline is drawn before the car is scaled down, so it shrinks with it to 72 %.
        outline(drawn, std::max(2, size / 64), glm::vec4(0.05f, 0.07f, 0.1f, 0.85f));
        // The picture covers 14 % to 86 % of each side, inside the 10 % to 90 % that a mask keeps.
        // At 192 that is from 26.9 to 165.1 pixels.
        img.draw(drawn, n * 0.14f, n * 0.14f, n * 0.72f, n * 0.72f);
        out.image("AppIcons/AppIcon_" + std::to_string(size), img);
    }
}

void buildCar(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::CAR_01);
    const std::string& base = k.base();

    int camo = k.camoMat(base, "Kamuf_Car_01a_Main01_q70", "Kamuf_Car_01a_Main01_q70", pal::olive,
                         pal::oliveDark, pal::sand, 101);
    int dark = k.plainMat(base, "mtCarDark (Instance)", pal::gunMetal);
    int glass = k.plainMat(base, "mtCarGlass (Instance)", pal::glass);
    int lamp = k.plainMat(base, "mtCarLamp (Instance)", pal::lamp);
    int tail = k.plainMat(base, "mtCarTail (Instance)", pal::red);
    int rubber = k.plainMat(base, "mtCarTyre (Instance)", pal::rubber);
    int hub = k.plainMat(base, "mtCarHub (Instance)", pal::steel);

    const Slot chest = k.chest();
    Mesh body = k.part(chest);
    body.setMaterial(camo);
    body.setAutoUv(1.5f);
    body.box({-0.39f, 0.26f, -1.03f}, {0.39f, 0.50f, 0.63f});  // under-body between the wheels
    body.box({-0.58f, 0.48f, -1.03f}, {0.58f, 0.62f, 0.63f});  // fenders
    body.box({-0.48f, 0.62f, -0.55f}, {0.48f, 0.74f, -0.05f});
    body.box({-0.46f, 0.98f, -0.57f}, {0.46f, 1.15f, -0.03f});  // roof
    body.setAutoUv(0);
    body.setMaterial(glass);
    // The glass fills the height between the box that ends at 0.74 and the roof that starts at
    // 0.98, and is narrower than both, so they overhang it.
    body.box({-0.44f, 0.74f, -0.52f}, {0.44f, 0.98f, -0.08f});
    body.setMaterial(dark);
    body.box({-0.52f, 0.30f, 0.56f}, {0.52f, 0.42f, 0.64f});  // bumpers
    body.box({-0.52f, 0.30f, -1.04f}, {0.52f, 0.42f, -0.96f});
    body.setMaterial(lamp);
    // Lamps begin 0.01 inside the body's front at z 0.63 and end 0.01 in front of it. A face lying
    // in the same plane as the body would flicker. The tail lamps do the same around -1.03.
    body.box({-0.46f, 0.50f, 0.62f}, {-0.30f, 0.57f, 0.64f});
    body.box({0.30f, 0.50f, 0.62f}, {0.46f, 0.57f, 0.64f});
    body.setMaterial(tail);
    body.box({-0.46f, 0.50f, -1.04f}, {-0.32f, 0.56f, -1.02f});
    body.box({0.32f, 0.50f, -1.04f}, {0.46f, 0.56f, -1.02f});
    k.add(chest, std::move(body));

    // Turrets 0-2 carry no mesh of their own; their guns come from the weapon resources.
    {  // Hood laser: muzzle at gun + (0, 0.23, 0.7).
        const Slot s = k.gunBody(0, 0);
        // The laser belongs to a weapon resource, so its materials must be registered in s.res and
        // not in the car's base.
        GunMats g = gunMats(k, s.res);
        Mesh m = k.part(s);
        m.setMaterial(g.metal);
        m.box({-0.05f, 0.62f, -0.02f}, {0.05f, 0.86f, 0.12f});  // pedestal on the hood
        housing(m, g, vec3(0, 0.93f, 0.07f), vec3(0.14f, 0.12f, 0.26f));
        // The barrel starts at the housing's front face: 0.07 + 0.26 / 2 = 0.20.
        barrel(m, g, vec3(0, 0.93f, 0.2f), vec3(0, 0.93f, 0.31f), 0.028f);
        k.add(s, std::move(m));
    }
    // tr is the turret index and x the pod's centre in unit space. Both pods are the same shape,
    // and each registers gun materials in the resource of its own slot.
    auto pod = [&](int tr, float x) {
        const Slot s = k.gunBody(tr, 0);
        GunMats g = gunMats(k, s.res);
        Mesh m = k.part(s);
        m.setMaterial(g.metal);
        m.box({x - 0.03f, 0.62f, -0.80f}, {x + 0.03f, 0.79f, -0.70f});  // pylon on the deck
        m.cylinder({x, 0.85f, -0.95f}, {x, 0.85f, -0.62f}, 0.07f, 0.07f, 6, 30);
        m.setMaterial(g.cover);
        m.box({x - 0.05f, 0.915f, -0.92f}, {x + 0.05f, 0.93f, -0.66f});
        m.setMaterial(g.metal);
        // The disc lies 0.005 in front of the tube's end at -0.62 to keep the two faces out of one
        // plane, and has the tube's side count and turn so that their edges run parallel.
        m.disc({x, 0.85f, -0.615f}, {0, 0, 1}, 0.05f, 6, 30);
        k.add(s, std::move(m));
    };
    pod(1, 0.22f);
    pod(2, -0.22f);
    {  // The rear rack (a small launcher of its own resource) with its two rails.
        const Slot s = k.turret(3);
        // The two rails below reuse these indices, which relies on their slots being in the same
        // resource as the rack.
        GunMats g = gunMats(k, s.res);
        Mesh m = k.part(s);
        m.setMaterial(g.metal);
        m.box({-0.20f, 0.62f, -1.03f}, {0.20f, 0.78f, -0.96f});
        k.add(s, std::move(m));
        for (int gi = 0; gi < 2; ++gi) {
            // Here gun 0 is on the +x side, the reverse of the fixed -x for gun 0 in buildDrone03,
            // so the sign cannot be copied between them.
            float x = gi == 0 ? 0.15f : -0.15f;
            const Slot rs = k.gunBody(3, gi);
            Mesh r = k.part(rs);
            r.setMaterial(g.metal);
            r.box({x - 0.05f, 0.78f, -1.06f}, {x + 0.05f, 0.86f, -0.90f});
            r.setMaterial(g.cover);
            r.box({x - 0.045f, 0.86f, -1.05f}, {x + 0.045f, 0.875f, -0.92f});
            k.add(rs, std::move(r));
        }
    }
    // The table decides how many wheels are drawn; an empty list gives a car without any.
    for (int i = 0; i < int(k.entry().wheels.size()); ++i) {
        const ih::UnitWheelEntry& e = k.entry().wheels[size_t(i)];
        const Slot s = k.wheel(i);
        Mesh w = k.part(s);
        // Position and radius both come from the table. With ten sides a flat turned downwards
        // would reach just cos 18 degrees, about 95 %, of the radius, and the car would seem to
        // float.
        vec3 c = e.pos;
        w.setMaterial(rubber);
        // A corner straight down: the tyre touches the ground at its radius.
        w.cylinder(c - vec3(0.08f, 0, 0), c + vec3(0.08f, 0, 0), e.radius, e.radius, 10, 90);
        w.setMaterial(hub);
        // The hub goes on the outer face of the wheel. It reaches 0.085 from the centre and the
        // tyre 0.08, so 0.005 of it stands out; on the left the offsets become -0.07 and -0.085.
        float side = c.x < 0 ? -1.0f : 1.0f;
        w.cylinder(c + vec3(0.07f * side, 0, 0), c + vec3(0.085f * side, 0, 0), 0.12f, 0.12f, 6);
        k.add(s, std::move(w));
    }
    k.finish(true);
    // The icons need the whole car, so this comes after every part has been added.
    appIcons(out, k.tris());
    items.push_back(sheet(k));
}

void buildDrone01(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::DRONE_01);
    const std::string& base = k.base();
    int hull = k.plainMat(base, "mtDrone01_Hull (Instance)", pal::droneGrey);
    int dark = k.plainMat(base, "mtDrone01_Dark (Instance)", pal::gunMetal);
    int glow = k.plainMat(base, "mtDrone01_Light (Instance)", pal::cyan);
    int rotor = k.plainMat(base, "mtDrone01_Rotor (Instance)", glm::vec3(0.35f, 0.37f, 0.4f));
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(hull);
    b.prism(ngon(8, 0.36f, 22.5f), 0.5f, 1.02f, 0.8f);
    b.setMaterial(glow);
    // Centre 1.02 plus the vertical radius 0.38 puts the top at 1.40. The lower half is hidden in
    // the hull.
    b.sphere({0, 1.02f, 0}, {0.2f, 0.38f, 0.2f}, 4, 8);  // sensor dome up to the collider top
    b.setMaterial(dark);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            vec3 hub(0.97f * float(sx), 0.86f, 0.92f * float(sz));
            // The previous round ends on the rotor material, so the arm and hub need dark set
            // again. The same holds for the skids after the loops.
            b.setMaterial(dark);
            b.cylinder(vec3(0.2f * float(sx), 0.8f, 0.2f * float(sz)), hub, 0.05f, 0.04f, 5);
            b.cylinder(hub - vec3(0, 0.06f, 0), hub + vec3(0, 0.06f, 0), 0.07f, 0.07f, 6);
            b.setMaterial(rotor);
            // The rotors are flat discs in the chest mesh, not slots of their own like the
            // propeller of buildDrone03, so they cannot turn separately from the hull.
            b.cylinder(hub + vec3(0, 0.04f, 0), hub + vec3(0, 0.07f, 0), 0.355f, 0.355f, 10);
        }
    b.setMaterial(dark);
    for (int sx = -1; sx <= 1; sx += 2) {  // skids
        b.box({0.3f * float(sx) - 0.03f, 0.0f, -0.7f}, {0.3f * float(sx) + 0.03f, 0.05f, 0.7f});
        // The strut joins the top of the runner at 0.05 to the underside of the hull at 0.5.
        b.box({0.3f * float(sx) - 0.02f, 0.05f, -0.03f}, {0.3f * float(sx) + 0.02f, 0.5f, 0.03f});
    }
    k.add(chest, std::move(b));
    // Both guns sit at one place; each fires from its own side, at its ammunition offset.
    GunMats g = gunMats(k, base);
    for (int gi = 0; gi < 2; ++gi) {
        // The offset is used directly as a unit-space x, which fits as long as the guns themselves
        // sit on the centre line. Its sign chooses the side. The table must give turret 0 at least
        // two guns.
        float x = k.entry().turrets[0].guns[size_t(gi)].posAmmo.x;
        const Slot s = k.gunBody(0, gi);
        Mesh m = k.part(s);
        m.setMaterial(g.metal);
        m.box({x * 0.5f, 0.76f, -0.05f}, {x, 0.80f, 0.05f});  // strut to the hull
        housing(m, g, vec3(x, 0.8f, -0.12f), vec3(0.12f, 0.12f, 0.4f));
        k.add(s, std::move(m));
        const Slot bs = k.barrel(0, gi);
        Mesh br = k.part(bs);
        // The start at z 0.08 is the housing's front face, -0.12 + 0.4 / 2.
        barrel(br, g, vec3(x, 0.8f, 0.08f), vec3(x, 0.8f, 0.14f), 0.03f);
        k.add(bs, std::move(br));
    }
    k.finish(true);
    items.push_back(sheet(k));
}

void buildDrone03(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::DRONE_03);
    const std::string& base = k.base();
    int camo = k.camoMat(base, "Drone_04a_Kamuf01_a_Clean", "Drone_04a_Kamuf01_a_Clean", pal::sand,
                         glm::vec3(0.55f, 0.5f, 0.38f), pal::oliveDark, 303);
    int dark = k.plainMat(base, "mtDrone03_Dark (Instance)", pal::gunMetal);
    int glass = k.plainMat(base, "mtDrone03_Glass (Instance)", pal::glass);
    int rotorM = k.plainMat(base, "mtDrone03_Rotor (Instance)", glm::vec3(0.2f, 0.21f, 0.23f));
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(camo);
    b.setAutoUv(1.2f);
    b.cylinder({0, 0.72f, -0.55f}, {0, 0.72f, 0.70f}, 0.40f, 0.34f, 8, 22.5f);  // cabin
    // The nose begins with the radius, side count and turn that the cabin ends with, so the two
    // outlines meet without a step.
    b.cylinder({0, 0.72f, 0.70f}, {0, 0.66f, 0.95f}, 0.34f, 0.12f, 8, 22.5f);   // nose
    b.cylinder({0, 0.85f, -0.55f}, {0, 0.95f, -1.55f}, 0.16f, 0.07f, 6);        // tail boom
    b.box({-0.02f, 0.92f, -1.63f}, {0.02f, 1.28f, -1.38f});                     // fin
    b.box({-0.48f, 0.76f, -0.12f}, {0.48f, 0.82f, 0.12f});                      // stub wings
    b.setAutoUv(0);
    b.setMaterial(glass);
    b.box({-0.25f, 0.85f, 0.25f}, {0.25f, 1.05f, 0.72f});
    b.setMaterial(dark);
    b.cylinder({0, 1.05f, 0}, {0, 1.16f, 0}, 0.07f, 0.07f, 6);  // rotor mast
    for (int sx = -1; sx <= 1; sx += 2) {
        b.box({0.36f * float(sx) - 0.03f, 0.0f, -0.6f}, {0.36f * float(sx) + 0.03f, 0.05f, 0.6f});
        b.box({0.33f * float(sx) - 0.02f, 0.05f, -0.25f}, {0.33f * float(sx) + 0.02f, 0.4f, -0.2f});
        b.box({0.33f * float(sx) - 0.02f, 0.05f, 0.25f}, {0.33f * float(sx) + 0.02f, 0.4f, 0.3f});
    }
    k.add(chest, std::move(b));
    {
        const Slot s = k.propeller(0);
        Mesh p = k.part(s);
        p.setMaterial(rotorM);
        // The blades are built around the slot's own origin, so they stay centred on their hub
        // when the slot turns. Two crossed bars, each 1.38 from tip to tip, make four blades.
        vec3 c = k.world(s.frame);
        p.cylinder(c - vec3(0, 0.02f, 0), c + vec3(0, 0.03f, 0), 0.08f, 0.08f, 6);
        p.box(c + vec3(-0.69f, 0.0f, -0.06f), c + vec3(0.69f, 0.025f, 0.06f));
        p.box(c + vec3(-0.06f, 0.0f, -0.69f), c + vec3(0.06f, 0.025f, 0.69f));
        k.add(s, std::move(p));
    }
    GunMats g = gunMats(k, base);
    for (int gi = 0; gi < 2; ++gi) {
        float x = gi == 0 ? -0.54f : 0.54f;
        const Slot s = k.gunBody(0, gi);
        Mesh m = k.part(s);
        // The housing's inner side is at 0.54 - 0.065 = 0.475, just within the stub wing that ends
        // at 0.48, so the gun is joined to the wing tip.
        housing(m, g, vec3(x, 0.805f, -0.1f), vec3(0.13f, 0.13f, 0.4f));
        k.add(s, std::move(m));
        const Slot bs = k.barrel(0, gi);
        Mesh br = k.part(bs);
        barrel(br, g, vec3(x, 0.805f, 0.1f), vec3(x, 0.805f, 0.3f), 0.03f);
        k.add(bs, std::move(br));
    }
    k.finish(true);
    items.push_back(sheet(k));
}

void buildDrone04(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::DRONE_04);
    const std::string& base = k.base();
    int shell = k.plainMat(base, "mtDrone04_Shell (Instance)", glm::vec3(0.3f, 0.33f, 0.3f));
    int belly = k.plainMat(base, "mtDrone04_Belly (Instance)", pal::accent);
    int eye = k.plainMat(base, "mtDrone04_Eye (Instance)", pal::cyan);
    int leg = k.plainMat(base, "mtDrone04_Leg (Instance)", pal::gunMetal);
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(shell);
    b.sphere({0, 0.66f, 0.22f}, {0.45f, 0.3f, 0.62f}, 4, 8);
    b.setMaterial(belly);
    b.sphere({0, 0.52f, 0.1f}, {0.3f, 0.16f, 0.42f}, 3, 8);
    b.setMaterial(eye);
    b.box({-0.16f, 0.78f, 0.7f}, {0.16f, 0.86f, 0.8f});
    b.setMaterial(leg);
    b.cylinder({0, 0.95f, -0.1f}, {0, 1.2f, -0.2f}, 0.02f, 0.01f, 4);  // antenna
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            // Legs are mirrored about z 0.22, the centre of the shell, not about the unit's
            // origin: the hips are at z 0.57 and -0.13. They lie inside the shell, which hides the
            // upper leg ends.
            vec3 hip(0.3f * float(sx), 0.55f, 0.22f + 0.35f * float(sz));
            vec3 knee(0.52f * float(sx), 0.62f, 0.22f + 0.62f * float(sz));
            vec3 foot(0.5f * float(sx), 0.0f, 0.22f + 0.7f * float(sz));
            // Both leg sections have radius 0.035 at the knee, so they meet evenly there. The
            // lower one ends at y 0, on the ground.
            b.cylinder(hip, knee, 0.04f, 0.035f, 5);
            b.cylinder(knee, foot, 0.035f, 0.02f, 5);
        }
    k.add(chest, std::move(b));
    GunMats g = gunMats(k, base);
    const Slot s = k.gunBody(0, 0);
    Mesh m = k.part(s);
    housing(m, g, vec3(0, 0.86f, 0.9f), vec3(0.14f, 0.1f, 0.18f));
    k.add(s, std::move(m));
    const Slot bs = k.barrel(0, 0);
    Mesh br = k.part(bs);
    // The housing's front is at 0.99, so the barrel starts 0.01 inside it. Its ring takes up the
    // last 0.03 before the muzzle at 1.045.
    barrel(br, g, vec3(0, 0.8575f, 0.98f), vec3(0, 0.8575f, 1.045f), 0.025f);
    k.add(bs, std::move(br));
    k.finish(true);
    items.push_back(sheet(k));
}

}  // namespace

// The definition is in units_launchers.cpp and must keep this exact signature, or the link fails.
// The declaration stands outside the unnamed namespace, since inside it would name a different
// function, local to this file.
void buildLaunchers(Out& out, std::vector<SheetItem>& items);

// items grows in call order: car, drones, launchers.
void buildVehicles(Out& out, std::vector<SheetItem>& items) {
    buildCar(out, items);
    buildDrone01(out, items);
    buildDrone03(out, items);
    buildDrone04(out, items);
    buildLaunchers(out, items);
}

}  // namespace ag
