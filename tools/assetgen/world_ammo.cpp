// Projectile meshes and the ammunition icons drawn from them.

#include <cmath>

#include "ammo.h"
#include "palette.h"
#include "unit_kit.h"
#include "world.h"

namespace ag {

namespace {
using glm::vec3;

// Turns a table of ten projectile looks into models, icons and sheet entries. The builder walks
// the rows, picks one of three shapes from the laser flag and the number, and writes the mesh
// under the path that the row itself forms. The triangles are then read back from the finished
// model, once for a turned icon and once for an enlarged sheet entry. Lasers fill rows 0 to 4 and
// missiles rows 5 to 9, and the loop counts on exactly ten rows.
const AmmoLook kLooks[10] = {
    {201, true, 1, {0.25f, 0.6f, 1.0f}, 0.6f},  {202, true, 2, {0.3f, 1.0f, 0.45f}, 0.6f},
    {203, true, 3, {1.0f, 0.3f, 0.25f}, 0.7f},  {204, true, 4, {0.8f, 0.35f, 1.0f}, 0.7f},
    {205, true, 5, {1.0f, 0.75f, 0.2f}, 0.8f},  {301, false, 1, {0.9f, 0.2f, 0.15f}, 0.55f},
    {302, false, 2, {1.0f, 0.6f, 0.1f}, 0.6f},  {303, false, 3, {0.25f, 0.3f, 0.35f}, 0.9f},
    {304, false, 4, {0.2f, 0.55f, 0.9f}, 0.7f}, {305, false, 5, {0.95f, 0.85f, 0.2f}, 0.75f},
};

// Reads the first node alone and ignores its placement, which is enough because each projectile is
// one node at the origin. The node must have a mesh. Just red, green and blue are kept, so the
// glow comes out opaque in pictures.
std::vector<ColorTri> tris(const Model& m) {
    std::vector<ColorTri> out;
    const NodeDef& nd = m.nodes()[0];
    for (const Primitive& p : m.meshes()[size_t(nd.mesh)].prims())
        for (size_t i = 0; i + 2 < p.verts.size(); i += 3)
            out.push_back({{p.verts[i].pos, p.verts[i + 1].pos, p.verts[i + 2].pos},
                           glm::vec3(m.materials()[size_t(p.material)].color)});
    return out;
}

}  // namespace

// Kind 201 gives Meshes/Units/Ammos/Lasers/Laser_01/Laser_01a. The single leading zero suits
// numbers 1 to 9; a 10 would come out as 010.
std::string AmmoLook::mesh() const {
    std::string n = "0" + std::to_string(number);
    return laser ? "Meshes/Units/Ammos/Lasers/Laser_" + n + "/Laser_" + n + "a"
                 : "Meshes/Units/Ammos/Missiles/Missile_" + n + "/Missile_" + n + "a";
}

// Follows the same numbering as mesh(), so kind 303 gives
// Prefabs/Units/Ammos/Missiles/goAmmo_Missile_03.
std::string AmmoLook::templ() const {
    std::string n = "0" + std::to_string(number);
    return laser ? "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_" + n
                 : "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_" + n;
}

// Takes a row position from 0 to 9, not a kind: 301 is row 5. The index is not checked. The
// reference points into the constant table and stays valid.
const AmmoLook& ammoLook(int i) {
    return kLooks[i];
}

void buildProjectiles(Out& out, std::vector<SheetItem>& sheet) {
    for (int i = 0; i < 10; ++i) {
        const AmmoLook& a = kLooks[i];
        Model m;
        Mesh s;
        float l = a.length;
        if (a.laser) {
            // The core is the kind's colour moved 60 percent towards white: (0.25, 0.6, 1.0)
            // becomes (0.7, 0.84, 1.0).
            MaterialDef core = plain("mtrl_LaserCore (Instance)", glm::mix(a.color, vec3(1), 0.6f));
            core.unlit = true;
            MaterialDef glow = plain("mtrl_LaserGlow (Instance)", a.color, 0.7f);
            glow.unlit = true;
            int c = m.material(core), g = m.material(glow);
            // A bolt of light: a white-hot core inside a coloured glow, thicker for stronger kinds.
            const float r = 0.035f + 0.006f * float(a.number);
            s.setMaterial(c);
            s.cylinder({0, 0, -l / 2}, {0, 0, l / 2}, r, r, 6);
            s.setMaterial(g);
            // Two cones set base to base form the glow, widest at the middle and 0.08 longer than
            // the core at each end. For kind 201 the core runs from -0.3 to 0.3 and the glow from
            // -0.38 to 0.38, with a middle radius of 0.041 * 2.2, about 0.09.
            s.cylinder({0, 0, -l / 2 - 0.08f}, {0, 0, 0}, 0.0f, r * 2.2f, 6);
            s.cylinder({0, 0, 0}, {0, 0, l / 2 + 0.08f}, r * 2.2f, 0.0f, 6);
        } else if (a.number <= 2) {
            // A guided missile: a slim body in its kind's colour, a pointed nose, four fins.
            int body = m.material(
                plain("mtrl_MissileBody (Instance)", glm::mix(pal::white, a.color, 0.35f)));
            int band = m.material(plain("mtrl_MissileBand (Instance)", a.color));
            int fin = m.material(plain("mtrl_MissileFin (Instance)", pal::gunMetal));
            MaterialDef fl = plain("mtrl_MissileFlame (Instance)", vec3(1.0f, 0.7f, 0.2f));
            fl.unlit = true;
            int flame = m.material(fl);
            float r = 0.035f + 0.006f * float(a.number);
            s.setMaterial(body);
            s.cylinder({0, 0, -l / 2}, {0, 0, l * 0.3f}, r, r, 8);
            s.setMaterial(band);
            s.cylinder({0, 0, l * 0.3f}, {0, 0, l / 2}, r, 0, 8);
            // Slightly wider than the body, so the band lies over its surface and does not share
            // it.
            s.cylinder({0, 0, -l * 0.1f}, {0, 0, 0.0f}, r * 1.05f, r * 1.05f, 8);
            s.setMaterial(fin);
            for (int k = 0; k < 4; ++k) {
                // Quarter turns starting at 45 degrees, which sets the fins in an X.
                float ang = float(k) * 1.5707963f + 0.785398f;
                vec3 d(std::cos(ang), std::sin(ang), 0);
                vec3 p0 = d * r, p1 = d * (r * 2.6f);
                // A fin is one flat triangle drawn twice. The two reference points lie 0.01 to
                // either side of its plane, so one copy faces each way and the fin shows from both
                // sides.
                s.triAway(p0 + vec3(0, 0, -l / 2), p1 + vec3(0, 0, -l / 2), p0 + vec3(0, 0, -l / 4),
                          vec3(0, 0, -l / 2) + glm::cross(d, vec3(0, 0, 1)) * 0.01f);
                s.triAway(p0 + vec3(0, 0, -l / 2), p0 + vec3(0, 0, -l / 4), p1 + vec3(0, 0, -l / 2),
                          vec3(0, 0, -l / 2) - glm::cross(d, vec3(0, 0, 1)) * 0.01f);
            }
            s.setMaterial(flame);
            s.cylinder({0, 0, -l / 2}, {0, 0, -l / 2 - 0.12f}, r * 0.8f, 0, 6);
        } else {
            // A howitzer shell: short and fat, dark steel with a coloured band and a blunt nose.
            int body = m.material(plain("mtrl_MissileBody (Instance)", pal::gunMetal * 1.3f));
            int band = m.material(plain("mtrl_MissileBand (Instance)", a.color));
            MaterialDef fl = plain("mtrl_MissileFlame (Instance)", vec3(1.0f, 0.55f, 0.15f));
            fl.unlit = true;
            int flame = m.material(fl);
            const float r = 0.07f + 0.01f * float(a.number);
            const float len = l * 0.6f;
            s.setMaterial(body);
            s.cylinder({0, 0, -len / 2}, {0, 0, len * 0.15f}, r, r, 10);
            // The stretch from 0.15 to 0.3 of the length is left open between body and nose, and
            // the band below closes it. For kind 303 the length is 0.9 * 0.6 = 0.54, so the band
            // covers z 0.081 to 0.162.
            s.cylinder({0, 0, len * 0.3f}, {0, 0, len / 2}, r, r * 0.35f, 10);
            s.setMaterial(band);
            s.cylinder({0, 0, len * 0.15f}, {0, 0, len * 0.3f}, r * 1.08f, r * 1.08f, 10);
            s.cylinder({0, 0, len / 2}, {0, 0, len / 2 + 0.03f}, r * 0.35f, 0, 10);
            s.setMaterial(flame);
            s.cylinder({0, 0, -len / 2}, {0, 0, -len / 2 - 0.1f}, r * 0.7f, 0, 8);
        }
        std::string node = a.laser ? "plyLaser_0" + std::to_string(a.number)
                                   : "plyMissile_0" + std::to_string(a.number);
        m.node(node, std::move(s));
        out.model(a.mesh(), m);
        // Must come after the node is added, since tris() reads the model's first node.
        auto t = tris(m);
        // Icons: the projectile seen from its side, pointing up and to the right.
        if (a.kind == 201 || a.kind == 301 || a.kind == 302 || a.kind == 304 || a.kind == 305) {
            std::vector<ColorTri> turned = t;
            const float c = std::cos(0.785398f), sn = std::sin(0.785398f);
            // Swings the nose from +z to (0, 0.71, 0.71), halfway between up and forward. The new
            // vector is complete before it is assigned, so each component is computed from the old
            // p.
            for (auto& x : turned)
                for (auto& p : x.p) p = vec3(p.y, p.z * sn + p.x * c, p.z * c - p.x * sn);
            // The fat howitzer shells get a wider margin so that, drawn a size larger than the
            // missiles on their round fire buttons, they stay inside the button's ring.
            const float margin = a.laser || a.number <= 2 ? 0.12f : 0.5f;
            Image img = render(turned, orbitView(turned, 90, 10, margin), 128, 128);
            outline(img, 2, glm::vec4(0.05f, 0.07f, 0.1f, 0.8f));
            std::string n = std::to_string(a.number);
            // The laser path is fixed, which works because 201 is the only laser let in above; a
            // second one would write to the same name. Missiles carry their number, and kind 303
            // gets no icon.
            out.image(a.laser ? "Meshes/Units/Ammos/Lasers/Laser_01/Laser01_05_Blue"
                              : "Meshes/Units/Ammos/Missiles/Missile_0" + n + "/Missile_0" + n +
                                    "a_Icon_01",
                      img);
        }
        // Enlarged four times on a copy, so a 0.6 long bolt is 2.4 long on the sheet while the
        // written model keeps its size.
        std::vector<ColorTri> big = t;
        for (auto& x : big)
            for (auto& p : x.p) p *= 4.0f;
        sheet.push_back(
            {std::string(a.laser ? "LASER_0" : "MISSILE_0") + std::to_string(a.number), big});
    }
}

}  // namespace ag
