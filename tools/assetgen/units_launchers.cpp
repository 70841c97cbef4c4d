// The five stationary launchers, each placed as the game's model table gives it (UnitKit).

#include <cmath>

#include "game/rules/GameEnums.h"
#include "palette.h"
#include "pictures.h"
#include "unit_kit.h"
#include "units.h"

namespace ag {

namespace {

using glm::vec3;

// Builds five launchers as meshes with materials, each through its own UnitKit. Every builder
// registers materials in the kit's base resource, fills one mesh per slot (chest, turret and,
// where it draws them, gun bodies and barrels) and hands it over with k.add. Material and auto UV
// settings stay on a mesh until changed, so their order among the shapes decides how each shape
// looks. After the last part come finish and a sheet item with the unit's name and triangles.
// Coordinates are in unit space, y up and muzzles towards +z.
struct Mats {
    int camo, dark, cover, light;
};

// The braces fill Mats in field order: camo, dark, cover, light. All four are ints, so a swapped
// pair would still compile and paint the wrong shapes. Between launchers only the resource and the
// camouflage's name, texture and seed differ.
Mats mats(UnitKit& k, const std::string& res, const std::string& camoName,
          const std::string& camoTex, unsigned seed) {
    return {k.camoMat(res, camoName, camoTex, pal::olive, pal::oliveDark, pal::sand, seed),
            k.plainMat(res, "mtGunMetal (Instance)", pal::gunMetal),
            k.plainMat(res, "mtCover1 (Instance)", glm::vec3(0.396f)),
            k.plainMat(res, "mtSensor (Instance)", pal::cyan)};
}

// top is an absolute height, not a length. The ball's centre lies 0.06 below it and its radius is
// 0.06, so the mast ends exactly at top: for 1.3 the rod stops at 1.22 and the ball spans 1.18 to
// 1.30, hiding the rod's end. The mesh is left on the light material, so a caller drawing more
// afterwards must set its own.
void mast(Mesh& m, const Mats& x, vec3 foot, float top) {
    m.setMaterial(x.dark);
    m.cylinder(foot, vec3(foot.x, top - 0.08f, foot.z), 0.03f, 0.02f, 5);
    m.setMaterial(x.light);
    m.sphere(vec3(foot.x, top - 0.06f, foot.z), vec3(0.06f), 3, 6);
}

// The radius of an octagonal base whose flat sides touch the first collider's sides.
float footRadius(const UnitKit& k) {
    // Half the width is the distance to a flat side, but ngon takes the distance to a corner,
    // hence the division by cos 22.5 degrees, about 0.924. A width of 2.0 gives 1 / 0.924 = 1.082.
    // The callers turn the polygon by 22.5 degrees so that flats face the collider's sides. The
    // table entry must have at least one collider.
    return k.entry().colliders[0].size.x / 2 / std::cos(3.14159265f / 8);
}

SheetItem sheet(UnitKit& k) {
    return {k.name(), k.tris()};
}

void launcher01(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::LAUNCHER_01);
    const std::string& base = k.base();
    Mats x = mats(k, base, "Kamuf01_a_Launcher_01a", "Kamuf01_a_Launcher_01a", 201);
    int grey = k.plainMat(base, "mtColorGrey", glm::vec3(0.8f));
    // The race emblem: its texture is swapped for the race's own at the first frame.
    MaterialDef em;
    em.name = "mtSymbol (Instance)";
    em.textureFile = "Sym_Background_Race_02.png";
    em.textureName = "Sym_Background_Race_02";
    int emblem = k.mat(base, em);
    // The picture is written to the same resource and under the same file name that the material
    // refers to, so both must change together.
    out.texture(base, em.textureFile, raceEmblem(2));
    k.previewColor[em.name] = pal::race2;
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(x.camo);
    b.setAutoUv(1.2f);
    b.prism(ngon(8, footRadius(k), 22.5f), 0.0f, 0.34f, 0.9f);
    b.setAutoUv(0);
    b.setMaterial(grey);
    b.prism(ngon(8, 0.45f, 22.5f), 0.34f, 0.42f);
    b.setMaterial(emblem);
    b.box({-0.16f, 0.08f, 0.74f}, {0.16f, 0.28f, 0.77f});  // front plate
    k.add(chest, std::move(b));
    const Slot ts = k.turret(0);
    Mesh tm = k.part(ts);
    tm.setMaterial(x.camo);
    tm.setAutoUv(1.2f);
    tm.prism(ngon(6, 0.42f, 0), 0.42f, 0.8f, 0.8f);
    tm.setAutoUv(0);
    tm.setMaterial(grey);
    tm.box({-0.52f, 0.82f, -0.18f}, {0.52f, 0.9f, 0.3f});  // gun cradle
    tm.setMaterial(emblem);
    tm.box({-0.12f, 0.5f, 0.3f}, {0.12f, 0.7f, 0.33f});
    mast(tm, x, vec3(0, 0.8f, -0.2f), 1.3f);
    k.add(ts, std::move(tm));
    for (int gi = 0; gi < 2; ++gi) {
        const Slot s = k.gunBody(0, gi);
        // Only g.x is used below. Heights and depths are written out by hand, so they do not
        // follow if the table moves the gun up or forward.
        vec3 g = k.world(s.frame);  // (-+0.506, 0.937, 0.11)
        Mesh m = k.part(s);
        m.setMaterial(x.dark);
        m.box(vec3(g.x - 0.09f, 0.76f, -0.25f), vec3(g.x + 0.09f, 0.96f, 0.45f));
        m.setMaterial(x.cover);
        m.box(vec3(g.x - 0.07f, 0.96f, -0.2f), vec3(g.x + 0.07f, 0.985f, 0.4f));
        k.add(s, std::move(m));
        const Slot bs = k.barrel(0, gi);
        Mesh br = k.part(bs);
        br.setMaterial(x.dark);
        // The barrel starts at z 0.4, inside the housing that ends at 0.45, so no gap shows
        // between the two parts.
        br.cylinder(vec3(g.x, 0.837f, 0.4f), vec3(g.x, 0.837f, 0.82f), 0.035f, 0.035f, 8);
        k.add(bs, std::move(br));
    }
    k.finish(true);
    items.push_back(sheet(k));
}

void launcher02(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::LAUNCHER_02);
    const std::string& base = k.base();
    Mats x = mats(k, base, "mt_Kamuf_01 (Instance)", "Kamuf_01", 202);
    int warn = k.plainMat(base, "mtWarning (Instance)", pal::accent);
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(x.camo);
    b.setAutoUv(0.8f);
    b.prism(ngon(8, footRadius(k), 22.5f), 0.0f, 0.6f, 0.92f);
    b.setAutoUv(0);
    b.setMaterial(warn);
    for (int i = 0; i < 4; ++i) {
        // The quarter turns start at 45 degrees, which puts the pads on the diagonals at x and z
        // of about 1.025 either way (1.45 * 0.707).
        float a = float(i) * 1.5707963f + 0.785398f;
        vec3 c(std::cos(a) * 1.45f, 0.6f, std::sin(a) * 1.45f);
        // boxC takes a centre and full sizes, so lifting the centre by half the 0.04 height rests
        // the pad on the base top: it spans 0.60 to 0.64.
        b.boxC(c + vec3(0, 0.02f, 0), vec3(0.3f, 0.04f, 0.3f));
    }
    k.add(chest, std::move(b));
    const Slot ts = k.turret(0);
    Mesh tm = k.part(ts);
    tm.setMaterial(x.camo);
    tm.setAutoUv(0.8f);
    tm.cylinder({0, 0.6f, 0}, {0, 1.15f, 0}, 0.75f, 0.6f, 8);
    tm.box({-0.72f, 1.15f, -0.8f}, {0.72f, 1.55f, 0.8f});
    tm.setAutoUv(0);
    tm.setMaterial(x.dark);
    tm.cylinder({0, 1.55f, -0.4f}, {0, 1.8f, -0.4f}, 0.05f, 0.05f, 5);
    tm.setMaterial(x.light);
    tm.cylinder({0, 1.8f, -0.4f}, {0, 2.0f, -0.3f}, 0.28f, 0.05f, 8);  // radar dish
    k.add(ts, std::move(tm));
    for (int gi = 0; gi < 2; ++gi) {
        // Gun 0 is on the -x side and gun 1 on the +x side, the same signs as g.x, so s can mirror
        // offsets that g.x does not carry.
        float s = gi == 0 ? -1.0f : 1.0f;
        const Slot bs = k.gunBody(0, gi);
        vec3 g = k.world(bs.frame);  // (-+0.9, 1.39, 0)
        Mesh m = k.part(bs);
        m.setMaterial(x.camo);
        m.setAutoUv(0.8f);
        // With the gun at 0.9 the inner side is at 0.68, slightly inside the turret box that ends
        // at 0.72, so pod and turret join without a gap.
        m.box(vec3(g.x - 0.22f, 1.17f, -0.9f), vec3(g.x + 0.22f, 1.61f, 0.85f));
        m.setAutoUv(0);
        m.setMaterial(x.cover);
        m.box(vec3(g.x - 0.18f, 1.61f, -0.8f), vec3(g.x + 0.18f, 1.64f, 0.75f));
        m.setMaterial(x.dark);
        m.box(vec3(s * 0.72f - 0.02f, 1.3f, -0.3f), vec3(s * 0.72f + 0.02f, 1.5f, 0.3f));
        k.add(bs, std::move(m));
        const Slot rs = k.barrel(0, gi);
        Mesh br = k.part(rs);
        // The missile sits 0.12 nearer the centre line than the gun: -0.9 becomes -0.78 and 0.9
        // becomes 0.78. Only x and y of this point are used; the z extents are given in the calls
        // below.
        vec3 mz(g.x - s * 0.12f, 1.39f, 1.4f);
        br.setMaterial(x.dark);
        br.cylinder(vec3(mz.x, mz.y, 0.85f), vec3(mz.x, mz.y, 1.2f), 0.13f, 0.13f, 8);
        br.setMaterial(warn);
        // An end radius of 0 closes the cylinder to a point, which makes the missile's nose.
        br.cylinder(vec3(mz.x, mz.y, 1.2f), vec3(mz.x, mz.y, 1.42f), 0.1f, 0.0f, 8);
        k.add(rs, std::move(br));
    }
    k.finish(true);
    items.push_back(sheet(k));
}

void launcher03(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::LAUNCHER_03);
    const std::string& base = k.base();
    Mats x = mats(k, base, "mtKamuf_Launcher03 (Instance)", "Kamuf_Launcher_03a", 203);
    int lens = k.plainMat(base, "mtLens (Instance)", glm::vec3(0.9f, 0.2f, 0.25f));
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(x.camo);
    b.setAutoUv(1.0f);
    b.prism(ngon(8, footRadius(k), 22.5f), 0.0f, 0.5f, 0.85f);
    // The plinth starts where the base ends and stops at 0.98, the underside of the turret box.
    // Changing one of these heights means changing its neighbour.
    b.prism(ngon(8, 0.42f, 22.5f), 0.5f, 0.98f, 0.9f);
    k.add(chest, std::move(b));
    const Slot ts = k.turret(0);
    Mesh tm = k.part(ts);
    tm.setMaterial(x.camo);
    tm.setAutoUv(1.0f);
    tm.box({-0.5f, 0.98f, -0.75f}, {0.5f, 1.55f, 0.45f});
    tm.setAutoUv(0);
    tm.setMaterial(lens);
    tm.box({-0.3f, 1.25f, 0.45f}, {0.3f, 1.4f, 0.48f});
    mast(tm, x, vec3(0.25f, 1.55f, -0.4f), 2.4f);
    k.add(ts, std::move(tm));
    const Slot gs = k.gunBody(0, 0);
    Mesh m = k.part(gs);
    m.setMaterial(x.dark);
    // The gun body reaches 0.02 above the turret's underside at 0.98, so it hangs from the turret
    // without a visible seam.
    m.box({-0.22f, 0.72f, -0.86f}, {0.22f, 1.0f, -0.2f});
    m.setMaterial(x.cover);
    m.box({-0.18f, 1.0f, -0.8f}, {0.18f, 1.03f, -0.26f});
    k.add(gs, std::move(m));
    const Slot bs = k.barrel(0, 0);
    Mesh br = k.part(bs);
    br.setMaterial(x.dark);
    br.cylinder({0, 0.875f, -0.25f}, {0, 0.875f, 1.0f}, 0.09f, 0.07f, 8);
    br.setMaterial(lens);
    br.cylinder({0, 0.875f, 1.0f}, {0, 0.875f, 1.08f}, 0.1f, 0.1f, 8);
    k.add(bs, std::move(br));
    k.finish(true);
    items.push_back(sheet(k));
}

void launcher04(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::LAUNCHER_04);
    const std::string& base = k.base();
    Mats x = mats(k, base, "mtKamuf_Launcher04 (Instance)", "Kamuf_Launcher_04a", 204);
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(x.camo);
    b.setAutoUv(0.8f);
    b.prism(ngon(8, footRadius(k), 22.5f), 0.0f, 1.0f, 0.8f);
    k.add(chest, std::move(b));
    // The gun has no mesh: the mortar tube is the turret's.
    const Slot ts = k.turret(0);
    Mesh tm = k.part(ts);
    tm.setMaterial(x.camo);
    tm.setAutoUv(0.8f);
    // The centre is level with the base top at 1.0, so just the upper half shows as a dome, up to
    // 1.75.
    tm.sphere({0, 1.0f, 0}, {0.95f, 0.75f, 0.95f}, 4, 8);
    tm.setAutoUv(0);
    const float a = 35.0f * 3.14159265f / 180.0f;
    // dir is a unit vector raised 35 degrees from +z, about (0, 0.574, 0.819), so the factors
    // below are plain distances along the tube.
    vec3 dir(0, std::sin(a), std::cos(a)), mz(0, 1.9f, 0);
    tm.setMaterial(x.dark);
    // The tube runs from 1.0 behind mz to 0.15 beyond it, about (0, 1.33, -0.82) to (0, 1.99,
    // 0.12).
    tm.cylinder(mz - dir * 1.0f, mz + dir * 0.15f, 0.26f, 0.24f, 8);
    tm.setMaterial(x.cover);
    tm.box({-0.3f, 1.15f, -0.75f}, {0.3f, 1.55f, -0.45f});
    // The foot at 1.3 lies under the dome's surface, which is at about 1.43 there, so the rod
    // seems to grow out of the dome.
    mast(tm, x, vec3(-0.5f, 1.3f, -0.6f), 3.0f);
    k.add(ts, std::move(tm));
    k.finish(true);
    items.push_back(sheet(k));
}

void launcher05(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::LAUNCHER_05);
    const std::string& base = k.base();
    Mats x = mats(k, base, "mtKamuf_Launcher05 (Instance)", "Kamuf_Launcher_05a", 205);
    const Slot chest = k.chest();
    Mesh b = k.part(chest);
    b.setMaterial(x.camo);
    b.setAutoUv(1.0f);
    b.prism(ngon(8, footRadius(k), 22.5f), 0.0f, 0.7f, 0.8f);
    k.add(chest, std::move(b));
    const Slot ts = k.turret(0);
    Mesh tm = k.part(ts);
    tm.setMaterial(x.camo);
    tm.setAutoUv(1.0f);
    tm.cylinder({0, 0.7f, 0}, {0, 1.35f, 0}, 0.6f, 0.45f, 8);
    tm.setAutoUv(0);
    tm.setMaterial(x.dark);
    tm.box({-0.62f, 1.55f, -0.15f}, {0.62f, 1.75f, 0.15f});  // cross beam holding the pods
    mast(tm, x, vec3(0, 1.75f, -0.1f), 2.5f);
    k.add(ts, std::move(tm));
    // Each pod holds two launch tubes: the left one guns 0 and 2, the right one guns 1 and 3.
    for (int gi = 0; gi < 2; ++gi) {
        float s = gi == 0 ? -1.0f : 1.0f;
        const Slot gs = k.gunBody(0, gi);
        Mesh m = k.part(gs);
        m.setMaterial(x.camo);
        m.setAutoUv(1.0f);
        m.box(vec3(s * 0.62f, 1.4f, -0.5f), vec3(s * 1.3f, 2.22f, 0.42f));
        m.setAutoUv(0);
        m.setMaterial(x.cover);
        m.box(vec3(s * 0.66f, 2.22f, -0.45f), vec3(s * 1.26f, 2.26f, 0.38f));
        m.setMaterial(x.dark);
        // The two tube mouths stand 0.02 proud of the pod's front at 0.42. With radius 0.14 they
        // cover 1.404 to 1.684 and 1.774 to 2.054, so they neither touch each other nor leave the
        // pod's height of 1.4 to 2.22.
        for (float y : {1.544f, 1.914f})
            m.cylinder(vec3(s * 0.95f, y, 0.3f), vec3(s * 0.95f, y, 0.44f), 0.14f, 0.14f, 8);
        k.add(gs, std::move(m));
    }
    k.finish(true);
    items.push_back(sheet(k));
}

}  // namespace

// The call order is the order in which the launchers are appended to items.
void buildLaunchers(Out& out, std::vector<SheetItem>& items) {
    launcher01(out, items);
    launcher02(out, items);
    launcher03(out, items);
    launcher04(out, items);
    launcher05(out, items);
}

}  // namespace ag
