// Vehicles: the car with its four weapon resources, three drones and five launchers. Numbers
// in unit space come from the unit tables (collider boxes, turret, gun, barrel, wheel and
// propeller positions, body placement); the shapes are ours.

#include <cmath>

#include "palette.h"
#include "unit_kit.h"
#include "units.h"

namespace ag {

namespace {

using glm::vec3;

const char* kCover = "mtCover1 (Instance)";
const char* kGunMetal = "mtGunMetal (Instance)";

// Gun materials every gun resource carries: the cover plate the fire buttons tint.
struct GunMats {
    int cover, metal;
};
GunMats gunMats(UnitKit& k, const std::string& res) {
    return {k.plainMat(res, kCover, glm::vec3(0.396f)), k.plainMat(res, kGunMetal, pal::gunMetal)};
}

// A gun housing from z0 to z1 around (x, y) with a cover plate on top.
void housing(Mesh& m, const GunMats& g, vec3 c, vec3 size) {
    m.setMaterial(g.metal);
    m.boxC(c, size);
    m.setMaterial(g.cover);
    m.boxC(c + vec3(0, size.y * 0.5f + size.y * 0.06f, 0),
           vec3(size.x * 0.8f, size.y * 0.12f, size.z * 0.85f));
}

void barrel(Mesh& m, const GunMats& g, vec3 from, vec3 to, float r) {
    m.setMaterial(g.metal);
    m.cylinder(from, to, r, r, 8);
    m.cylinder(to - glm::normalize(to - from) * (r * 1.2f), to, r * 1.35f, r * 1.35f, 8);
}

SheetItem sheet(UnitKit& k) {
    return {k.name(), k.tris()};
}

void buildCar(Out& out, std::vector<SheetItem>& items) {
    const std::string base = "Meshes/Units/Units/Vehicles/Cars/Car_01/Car_01a";
    const std::string t1 = "Meshes/Units/Units/Vehicles/Cars/Car_01/Turret01_a";
    const std::string t2 = "Meshes/Units/Units/Vehicles/Cars/Car_01/Turret02_b";
    const std::string t3 = "Meshes/Units/Units/Vehicles/Cars/Car_01/Turret03_a";
    const std::string l6 = "Meshes/Units/Units/Vehicles/Launchers/Launcher_06/Launcher_06a";
    UnitKit k(out, "CAR_01", base, vec3(0), 1);

    int camo = k.camoMat(base, "Kamuf_Car_01a_Main01_q70", "Kamuf_Car_01a_Main01_q70", pal::olive,
                         pal::oliveDark, pal::sand, 101);
    int dark = k.plainMat(base, "mtCarDark (Instance)", pal::gunMetal);
    int glass = k.plainMat(base, "mtCarGlass (Instance)", pal::glass);
    int lamp = k.plainMat(base, "mtCarLamp (Instance)", pal::lamp);
    int tail = k.plainMat(base, "mtCarTail (Instance)", pal::red);
    int rubber = k.plainMat(base, "mtCarTyre (Instance)", pal::rubber);
    int hub = k.plainMat(base, "mtCarHub (Instance)", pal::steel);

    Mesh body = k.part(k.body());
    body.setMaterial(camo);
    body.setAutoUv(1.5f);
    body.box({-0.39f, 0.26f, -1.03f}, {0.39f, 0.50f, 0.63f});  // under-body between the wheels
    body.box({-0.58f, 0.48f, -1.03f}, {0.58f, 0.62f, 0.63f});  // fenders
    body.box({-0.48f, 0.62f, -0.55f}, {0.48f, 0.74f, -0.05f});
    body.box({-0.46f, 0.98f, -0.57f}, {0.46f, 1.15f, -0.03f});  // roof
    body.setAutoUv(0);
    body.setMaterial(glass);
    body.box({-0.44f, 0.74f, -0.52f}, {0.44f, 0.98f, -0.08f});
    body.setMaterial(dark);
    body.box({-0.52f, 0.30f, 0.56f}, {0.52f, 0.42f, 0.64f});  // bumpers
    body.box({-0.52f, 0.30f, -1.04f}, {0.52f, 0.42f, -0.96f});
    body.setMaterial(lamp);
    body.box({-0.46f, 0.50f, 0.62f}, {-0.30f, 0.57f, 0.64f});
    body.box({0.30f, 0.50f, 0.62f}, {0.46f, 0.57f, 0.64f});
    body.setMaterial(tail);
    body.box({-0.46f, 0.50f, -1.04f}, {-0.32f, 0.56f, -1.02f});
    body.box({0.32f, 0.50f, -1.04f}, {0.46f, 0.56f, -1.02f});
    k.add(base, "plyRes_BodyMain", std::move(body), k.body());
    k.unitShadow = {true, vec3(0, 0, -0.2f), 2.21f, 2.0f, 180};

    // Turrets 0-2 carry no mesh of their own; their guns come from the weapon resources.
    int tr0 = k.turret(vec3(0)), tr1 = k.turret(vec3(0)), tr2 = k.turret(vec3(0));
    int tr3 = k.turret(vec3(0, 0.53f, -0.85f));
    k.gun(tr0, vec3(0, 0.7f, -0.4f));
    k.gun(tr1, vec3(0.22f, 0.85f, -0.75f));
    k.gun(tr2, vec3(-0.22f, 0.85f, -0.75f));
    k.gun(tr3, vec3(0.02f, 0.35f, 0));
    k.gun(tr3, vec3(-0.02f, 0.35f, 0));

    {  // Hood laser: muzzle at gun + (0, 0.23, 0.7).
        GunMats g = gunMats(k, t1);
        Mesh m = k.part(k.gunFrame(tr0, 0), vec3(0), vec3(0.3f, 0.3f, -0.3f));
        m.setMaterial(g.metal);
        m.box({-0.05f, 0.62f, -0.02f}, {0.05f, 0.86f, 0.12f});  // pedestal on the hood
        housing(m, g, vec3(0, 0.93f, 0.07f), vec3(0.14f, 0.12f, 0.26f));
        barrel(m, g, vec3(0, 0.93f, 0.2f), vec3(0, 0.93f, 0.31f), 0.028f);
        k.add(t1, "Box50", std::move(m), k.gunFrame(tr0, 0), vec3(0), vec3(0.3f, 0.3f, -0.3f));
    }
    auto pod = [&](const std::string& res, const char* node, int tr, float x) {
        GunMats g = gunMats(k, res);
        vec3 sc(0.25f, 0.25f, -0.25f);
        Mesh m = k.part(k.gunFrame(tr, 0), vec3(0), sc);
        m.setMaterial(g.metal);
        m.box({x - 0.03f, 0.62f, -0.80f}, {x + 0.03f, 0.79f, -0.70f});  // pylon on the deck
        m.cylinder({x, 0.85f, -0.95f}, {x, 0.85f, -0.62f}, 0.07f, 0.07f, 6, 30);
        m.setMaterial(g.cover);
        m.box({x - 0.05f, 0.915f, -0.92f}, {x + 0.05f, 0.93f, -0.66f});
        m.setMaterial(g.metal);
        m.disc({x, 0.85f, -0.615f}, {0, 0, 1}, 0.05f, 6, 30);
        k.add(res, node, std::move(m), k.gunFrame(tr, 0), vec3(0), sc);
    };
    pod(t2, "Cylinder235", tr1, 0.22f);
    pod(t3, "Cylinder01", tr2, -0.22f);
    {  // The rear rack (a small launcher of its own resource) with its two rails.
        GunMats g = gunMats(k, l6);
        Mesh m = k.part(k.turretFrame(tr3), vec3(0), vec3(0.07f));
        m.setMaterial(g.metal);
        m.box({-0.20f, 0.62f, -1.03f}, {0.20f, 0.78f, -0.96f});
        k.add(l6, "plyRes_Turret", std::move(m), k.turretFrame(tr3), vec3(0), vec3(0.07f));
        for (int gi = 0; gi < 2; ++gi) {
            float x = gi == 0 ? 0.15f : -0.15f;
            Mesh r = k.part(k.gunFrame(tr3, gi), vec3(0), vec3(0.04f));
            r.setMaterial(g.metal);
            r.box({x - 0.05f, 0.78f, -1.06f}, {x + 0.05f, 0.86f, -0.90f});
            r.setMaterial(g.cover);
            r.box({x - 0.045f, 0.86f, -1.05f}, {x + 0.045f, 0.875f, -0.92f});
            k.add(l6, gi == 0 ? "plyRes_Gun_Right" : "plyRes_Gun_Left", std::move(r),
                  k.gunFrame(tr3, gi), vec3(0), vec3(0.04f));
        }
    }
    const char* wheelNames[4] = {"plyWheel_Front_Left001", "plyWheel_Front_Right001",
                                 "plyWheel_Back_Left001", "plyWheel_Back_Right001"};
    const vec3 wheelPos[4] = {{-0.48f, 0.24f, 0.37f},
                              {0.48f, 0.24f, 0.37f},
                              {-0.48f, 0.24f, -0.77f},
                              {0.48f, 0.24f, -0.77f}};
    for (int i = 0; i < 4; ++i) {
        glm::mat4 f = k.frameAt(wheelPos[i]);
        Mesh w = k.part(f);
        vec3 c = wheelPos[i];
        w.setMaterial(rubber);
        // A corner straight down: the tyre touches the ground at its radius.
        w.cylinder(c - vec3(0.08f, 0, 0), c + vec3(0.08f, 0, 0), 0.24f, 0.24f, 10, 90);
        w.setMaterial(hub);
        float side = c.x < 0 ? -1.0f : 1.0f;
        w.cylinder(c + vec3(0.07f * side, 0, 0), c + vec3(0.085f * side, 0, 0), 0.12f, 0.12f, 6);
        k.add(base, wheelNames[i], std::move(w), f);
    }
    k.finish(true, true, {""});
    items.push_back(sheet(k));
}

void buildDrone01(Out& out, std::vector<SheetItem>& items) {
    const std::string base = "Meshes/Units/Units/Vehicles/Drones/Drone_01/Drone_01a";
    UnitKit k(out, "DRONE_01", base, vec3(0, 0.8f, -0.6f), 0.7f);
    int hull = k.plainMat(base, "mtDrone01_Hull (Instance)", pal::droneGrey);
    int dark = k.plainMat(base, "mtDrone01_Dark (Instance)", pal::gunMetal);
    int glow = k.plainMat(base, "mtDrone01_Light (Instance)", pal::cyan);
    int rotor = k.plainMat(base, "mtDrone01_Rotor (Instance)", glm::vec3(0.35f, 0.37f, 0.4f));
    Mesh b = k.part(k.body());
    b.setMaterial(hull);
    b.prism(ngon(8, 0.36f, 22.5f), 0.5f, 1.02f, 0.8f);
    b.setMaterial(glow);
    b.sphere({0, 1.02f, 0}, {0.2f, 0.38f, 0.2f}, 4, 8);  // sensor dome up to the collider top
    b.setMaterial(dark);
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) {
            vec3 hub(0.97f * float(sx), 0.86f, 0.92f * float(sz));
            b.setMaterial(dark);
            b.cylinder(vec3(0.2f * float(sx), 0.8f, 0.2f * float(sz)), hub, 0.05f, 0.04f, 5);
            b.cylinder(hub - vec3(0, 0.06f, 0), hub + vec3(0, 0.06f, 0), 0.07f, 0.07f, 6);
            b.setMaterial(rotor);
            b.cylinder(hub + vec3(0, 0.04f, 0), hub + vec3(0, 0.07f, 0), 0.355f, 0.355f, 10);
        }
    b.setMaterial(dark);
    for (int sx = -1; sx <= 1; sx += 2) {  // skids
        b.box({0.3f * float(sx) - 0.03f, 0.0f, -0.7f}, {0.3f * float(sx) + 0.03f, 0.05f, 0.7f});
        b.box({0.3f * float(sx) - 0.02f, 0.05f, -0.03f}, {0.3f * float(sx) + 0.02f, 0.5f, 0.03f});
    }
    k.add(base, "ply_Res_Body", std::move(b), k.body());
    k.unitShadow = {true, vec3(0, 0, 0.1f), 3.4f, 3.4f, 180};
    int t = k.turret(vec3(0));
    k.gun(t, vec3(0, 0, 1));
    k.gun(t, vec3(0, 0, 1));
    // Both guns sit at one place; each fires from its own side, 0.4 out.
    GunMats g = gunMats(k, base);
    for (int gi = 0; gi < 2; ++gi) {
        float x = gi == 0 ? 0.4f : -0.4f;
        const char* side = gi == 0 ? "Right" : "Left";
        Mesh m = k.part(k.gunFrame(t, gi));
        m.setMaterial(g.metal);
        m.box({x * 0.5f, 0.76f, -0.05f}, {x, 0.80f, 0.05f});  // strut to the hull
        housing(m, g, vec3(x, 0.8f, -0.12f), vec3(0.12f, 0.12f, 0.4f));
        k.add(base, std::string("ply_Res_Gun_Main_") + side, std::move(m), k.gunFrame(t, gi));
        glm::mat4 bf = k.barrelFrame(t, gi, vec3(0));
        Mesh br = k.part(bf);
        barrel(br, g, vec3(x, 0.8f, 0.08f), vec3(x, 0.8f, 0.14f), 0.03f);
        k.add(base, std::string("ply_Res_Gun_Barrel_") + side, std::move(br), bf);
    }
    k.finish(true, true, {""});
    items.push_back(sheet(k));
}

void buildDrone03(Out& out, std::vector<SheetItem>& items) {
    const std::string base = "Meshes/Units/Units/Vehicles/Drones/Drone_03/Drone_03a";
    UnitKit k(out, "DRONE_03", base, vec3(0, 1, 0), 0.15f);
    int camo = k.camoMat(base, "Drone_04a_Kamuf01_a_Clean", "Drone_04a_Kamuf01_a_Clean", pal::sand,
                         glm::vec3(0.55f, 0.5f, 0.38f), pal::oliveDark, 303);
    int dark = k.plainMat(base, "mtDrone03_Dark (Instance)", pal::gunMetal);
    int glass = k.plainMat(base, "mtDrone03_Glass (Instance)", pal::glass);
    int rotorM = k.plainMat(base, "mtDrone03_Rotor (Instance)", glm::vec3(0.2f, 0.21f, 0.23f));
    glm::mat4 chestF = k.body();
    Mesh b = k.part(chestF, vec3(0, -6.5f, 0));
    b.setMaterial(camo);
    b.setAutoUv(1.2f);
    b.cylinder({0, 0.72f, -0.55f}, {0, 0.72f, 0.70f}, 0.40f, 0.34f, 8, 22.5f);  // cabin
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
    k.add(base, "plyBody", std::move(b), chestF, vec3(0, -6.5f, 0));
    k.unitShadow = {true, vec3(0, 0, -0.5f), 3.2f, 3.2f, 180};
    glm::mat4 pf = k.frameAt(vec3(0, 1, 0));  // the propeller part
    int t = k.turret(vec3(0, -1.3f, 0));
    k.gun(t, vec3(-3.6f, 0, 0));
    k.gun(t, vec3(3.6f, 0, 0));
    {
        Mesh p = k.part(pf);
        p.setMaterial(rotorM);
        vec3 c = k.world(pf);
        p.cylinder(c - vec3(0, 0.02f, 0), c + vec3(0, 0.03f, 0), 0.08f, 0.08f, 6);
        p.box(c + vec3(-0.69f, 0.0f, -0.06f), c + vec3(0.69f, 0.025f, 0.06f));
        p.box(c + vec3(-0.06f, 0.0f, -0.69f), c + vec3(0.06f, 0.025f, 0.69f));
        k.add(base, "plyPropeller", std::move(p), pf, vec3(0), vec3(1), -1);
        k.propellerShadow = {true, vec3(0), 3.8f, 3.8f, 0};
        k.propellerShadowAt = glm::vec3(0, 0, 0);
    }
    GunMats g = gunMats(k, base);
    for (int gi = 0; gi < 2; ++gi) {
        float x = gi == 0 ? -0.54f : 0.54f;
        const char* side = gi == 0 ? "Left" : "Right";
        vec3 copy(gi == 0 ? 3.6f : -3.6f, 0, 0);
        Mesh m = k.part(k.gunFrame(t, gi), copy);
        housing(m, g, vec3(x, 0.805f, -0.1f), vec3(0.13f, 0.13f, 0.4f));
        k.add(base, std::string("plyGun") + side + "_Body", std::move(m), k.gunFrame(t, gi), copy);
        glm::mat4 bf = k.barrelFrame(t, gi, vec3(0));
        Mesh br = k.part(bf, copy);
        barrel(br, g, vec3(x, 0.805f, 0.1f), vec3(x, 0.805f, 0.3f), 0.03f);
        k.add(base, std::string("plyGun") + side + "_Barrel", std::move(br), bf, copy);
    }
    k.finish(true, true, {""});
    // The propeller's own shadow: its blades seen from above.
    out.image(base + "_Shadow_01_Propeller",
              shadowPicture(k.tris(-1), glm::vec3(0), k.propellerShadow));
    items.push_back(sheet(k));
}

void buildDrone04(Out& out, std::vector<SheetItem>& items) {
    const std::string base = "Meshes/Units/Units/Vehicles/Drones/Drone_04/Drone_04a";
    UnitKit k(out, "DRONE_04", base, vec3(0, 0.9f, 1.03f), 0.07f);
    int shell = k.plainMat(base, "mtDrone04_Shell (Instance)", glm::vec3(0.3f, 0.33f, 0.3f));
    int belly = k.plainMat(base, "mtDrone04_Belly (Instance)", pal::accent);
    int eye = k.plainMat(base, "mtDrone04_Eye (Instance)", pal::cyan);
    int leg = k.plainMat(base, "mtDrone04_Leg (Instance)", pal::gunMetal);
    Mesh b = k.part(k.body());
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
            vec3 hip(0.3f * float(sx), 0.55f, 0.22f + 0.35f * float(sz));
            vec3 knee(0.52f * float(sx), 0.62f, 0.22f + 0.62f * float(sz));
            vec3 foot(0.5f * float(sx), 0.0f, 0.22f + 0.7f * float(sz));
            b.cylinder(hip, knee, 0.04f, 0.035f, 5);
            b.cylinder(knee, foot, 0.035f, 0.02f, 5);
        }
    k.add(base, "plyBody", std::move(b), k.body());
    k.unitShadow = {true, vec3(0), 2.8f, 2.8f, 180};
    int t = k.turret(vec3(0));
    k.gun(t, vec3(0, -0.25f, 0));
    GunMats g = gunMats(k, base);
    Mesh m = k.part(k.gunFrame(t, 0));
    housing(m, g, vec3(0, 0.86f, 0.9f), vec3(0.14f, 0.1f, 0.18f));
    k.add(base, "plyGun_Body", std::move(m), k.gunFrame(t, 0));
    glm::mat4 bf = k.barrelFrame(t, 0, vec3(0, -0.5f, -1));
    Mesh br = k.part(bf);
    barrel(br, g, vec3(0, 0.8575f, 0.98f), vec3(0, 0.8575f, 1.045f), 0.025f);
    k.add(base, "plyGun_Barrel", std::move(br), bf);
    k.finish(true, true, {""});
    items.push_back(sheet(k));
}

}  // namespace

void buildLaunchers(Out& out, std::vector<SheetItem>& items);

void buildVehicles(Out& out, std::vector<SheetItem>& items) {
    buildCar(out, items);
    buildDrone01(out, items);
    buildDrone03(out, items);
    buildDrone04(out, items);
    buildLaunchers(out, items);
}

}  // namespace ag
