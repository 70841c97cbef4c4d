// Buildings and the gift unit, placed as the game's model table gives them (UnitKit). All but
// the energy building are copied whole, so every node keeps its own place at the resource
// origin.

#include <cmath>

#include "game/rules/GameEnums.h"
#include "palette.h"
#include "pictures.h"
#include "unit_kit.h"
#include "units.h"

namespace ag {

namespace {

using glm::vec3;

// Only describes the material. The caller writes the picture with out.texture under the same file
// name, and sets a previewColor for it, because the default white tint would otherwise colour the
// part in the icon and the contact sheet.
MaterialDef textured(const std::string& name, const std::string& file, const std::string& tex,
                     glm::vec4 color = glm::vec4(1), bool unlit = false) {
    MaterialDef m;
    m.name = name;
    m.color = color;
    m.textureFile = file;
    m.textureName = tex;
    m.unlit = unlit;
    return m;
}

// The other builders follow the same steps: register materials, author each part in unit space,
// add it, call finish(), then write the minimap marks and hand the triangles to the contact sheet.
void hive(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::HIVE_01);
    const std::string& base = k.base();
    int honey = k.plainMat(base, "mtrl_Hive_Honey (Instance)", pal::honey);
    int dark = k.plainMat(base, "mtrl_Hive_Dark (Instance)", pal::honeyDark);
    int glow = k.plainMat(base, "mtrl_Hive_Glow (Instance)", pal::race1);
    const Slot chest = k.chest("plyHive_Body");
    Mesh m = k.part(chest);
    // The first collider's width sets the radius, so the widest rings match it. The table entry
    // needs at least one collider.
    const float r = k.entry().colliders[0].size.x / 2;
    // Heights are absolute, while r0 and r1 are fractions of r at the ring's bottom and top. Each
    // ring starts at the height where the last one ended, so a changed y1 needs the next y0
    // changed too. The dark rings are narrower than the edges they touch (0.96 between 1.0 and
    // 1.0) and read as grooves.
    struct Ring {
        float y0, y1, r0, r1;
        bool darkRing;
    } rings[] = {{0, 0.7f, 1.0f, 1.0f, false},      {0.7f, 0.82f, 0.96f, 0.96f, true},
                 {0.82f, 1.6f, 1.0f, 0.95f, false}, {1.6f, 1.72f, 0.9f, 0.9f, true},
                 {1.72f, 2.5f, 0.95f, 0.8f, false}, {2.5f, 2.62f, 0.76f, 0.76f, true},
                 {2.62f, 3.3f, 0.8f, 0.45f, false}, {3.3f, 3.7f, 0.45f, 0.12f, false}};
    for (const Ring& g : rings) {
        m.setMaterial(g.darkRing ? dark : honey);
        // The last argument scales the top relative to the bottom, not to r: the tip gives 0.12 /
        // 0.45, about 0.27. An r0 of 0 would divide by zero.
        m.prism(ngon(6, r * g.r0, 0), g.y0, g.y1, g.r1 / g.r0);
    }
    m.setMaterial(dark);
    m.box({-0.3f, 0.0f, 0.8f}, {0.3f, 0.45f, 1.0f});  // entrance
    m.setMaterial(glow);
    m.cylinder({0, 3.7f, 0}, {0, 3.85f, 0}, 0.05f, 0.05f, 5);
    // The ball reaches down to 3.84, just below the rod's end at 3.85, so the two join without a
    // gap.
    m.sphere({0, 3.92f, 0}, vec3(0.08f), 3, 6);
    k.add(chest, std::move(m));
    // No minimap marks from the kit: they come from buildingMark below, under the same resource
    // path.
    k.finish(false);
    for (int race = 1; race <= 2; ++race)
        out.image(base + "_MiniMapItem_Race_0" + std::to_string(race),
                  buildingMark("hive", race, false));
    // tris() returns its own list, so the sheet item outlives the kit.
    items.push_back({k.name(), k.tris()});
}

void carService(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::CARSERVICE_01);
    const std::string& base = k.base();
    int a = k.plainMat(base, "mtrl_MainA (Instance)", glm::vec3(hex("#00ECE8")));
    int b = k.plainMat(base, "mtrl_MainB (Instance)", pal::white);
    int floor = k.plainMat(base, "mtrl_Floor (Instance)", pal::concrete * 0.8f);
    out.texture(base, "CarService_01a_Texture_01.png", carServiceFace(out, false));
    int face = k.mat(base, textured("mtrl_Texture_01 (Instance)", "CarService_01a_Texture_01.png",
                                    "CarService_01a_Texture_01"));
    // Stands for the panel's picture, which the flat-coloured icon cannot show.
    k.previewColor["mtrl_Texture_01 (Instance)"] = glm::vec3(0.12f, 0.3f, 0.5f);
    // The frame fills the collider: its width, depth and height.
    const ih::UnitColliderEntry& box = k.entry().colliders[0];
    // Half sizes, because the boxes are laid out evenly about x = z = 0. The top is the collider's
    // centre plus half its height: a centre at 1.5 with a height of 3 gives 3.
    const float hx = box.size.x / 2, hz = box.size.z / 2, top = box.center.y + box.size.y / 2;
    const Slot chest = k.chest("plyCarService_Body");
    Mesh m = k.part(chest);
    m.setMaterial(floor);
    m.box({-hx, 0, -hz}, {hx, 0.06f, hz});
    m.setMaterial(a);
    // The legs leave an opening 1.2 wide between x = -0.6 and 0.6, so hx has to be larger than
    // 0.6, and top larger than the 2.2 where the crossbeam begins.
    m.box({-hx, 0.06f, -0.3f}, {-0.6f, 2.2f, 0.3f});
    m.box({0.6f, 0.06f, -0.3f}, {hx, 2.2f, 0.3f});
    m.setMaterial(b);
    m.box({-hx, 2.2f, -0.33f}, {hx, top, 0.33f});
    m.box({-0.6f, 1.9f, -0.1f}, {0.6f, 2.2f, 0.1f});
    m.setMaterial(face);
    // The panels start on the crossbeam's faces at z = 0.33 and -0.33 and run out to the
    // collider's depth, so hz decides how far they stand out.
    m.box({-0.76f, 2.27f, 0.33f}, {0.76f, 2.93f, hz});
    m.box({-0.76f, 2.27f, -hz}, {0.76f, 2.93f, -0.33f});
    k.add(chest, std::move(m));
    k.finish(false);
    for (int race = 1; race <= 2; ++race)
        out.image(base + "_MiniMapItem_Race_0" + std::to_string(race),
                  buildingMark("service", race, false));
    // The language variants of the panel are written as separate images; the model's own texture
    // above uses the same drawing as the EN one.
    out.image(base + "_Texture_01_EN", carServiceFace(out, false));
    out.image(base + "_Texture_01_TR", carServiceFace(out, true));
    items.push_back({k.name(), k.tris()});
}

// Three nodes in one resource: frame, text and light. Each takes its slot from chest() under its
// own name, so all share the body frame and count towards the unit's shadow.
void portal(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::PORTAL_01);
    const std::string& base = k.base();
    int w1 = k.plainMat(base, "mtrl_Wall_01 (Instance)", glm::vec3(hex("#EEEEEE")));
    int w2 = k.plainMat(base, "mtrl_Wall_02 (Instance)", pal::steel);
    out.texture(base, "Portal_01a_Text_Peace_01.png", portalText(out));
    out.texture(base, "Portal_01a_Light.png", energyGlow());
    int textMat =
        k.mat(base, textured("mtrl_Text_Peace_01 (Instance)", "Portal_01a_Text_Peace_01.png",
                             "Portal_01a_Text_Peace_01", glm::vec4(1), true));
    MaterialDef lm = textured("mtrl_PortalLight (Instance)", "Portal_01a_Light.png",
                              "Portal_01a_Light", glm::vec4(1), true);
    // textured() does not set blending, so it is added here, before the material is registered.
    lm.blend = true;
    int light = k.mat(base, lm);
    k.previewColor["mtrl_Text_Peace_01 (Instance)"] = glm::vec3(0.1f, 0.3f, 0.5f);
    k.previewColor["mtrl_PortalLight (Instance)"] = glm::vec3(0.45f, 0.95f, 1.0f);
    // The frame fills the collider: its width, depth and height.
    const ih::UnitColliderEntry& box = k.entry().colliders[0];
    const float hx = box.size.x / 2, hz = box.size.z / 2, top = box.center.y + box.size.y / 2;
    const Slot frame = k.chest("ply_Portal_Frame_A_001");
    Mesh f = k.part(frame);
    f.setMaterial(w1);
    // The posts and the head beam leave an opening 1.1 wide and 2.5 high, which the sill and
    // lintel below narrow to the heights 0.05 to 2.42.
    f.box({-hx, 0, -hz}, {-0.55f, 2.5f, hz});
    f.box({0.55f, 0, -hz}, {hx, 2.5f, hz});
    f.box({-hx, 2.5f, -hz}, {hx, top, hz});
    f.setMaterial(w2);
    f.box({-0.9f * hx, 0, -0.3f}, {0.9f * hx, 0.05f, 0.3f});
    f.box({-0.55f, 2.42f, -0.2f}, {0.55f, 2.5f, 0.2f});
    k.add(frame, std::move(f));
    const Slot text = k.chest("ply_Portal_Text_A_001");
    Mesh t = k.part(text);
    t.setMaterial(textMat);
    // The text plates run from the frame's face at hz out to 0.37, so they stand proud only while
    // hz is below 0.37. Their heights, 2.56 to 2.94, lie on the head beam, which starts at 2.5.
    t.box({-0.7f, 2.56f, hz}, {0.7f, 2.94f, 0.37f});
    t.box({-0.7f, 2.56f, -0.37f}, {0.7f, 2.94f, -hz});
    k.add(text, std::move(t));
    const Slot glow = k.chest("ply_ProtalLight_A_001");
    Mesh l = k.part(glow);
    l.setMaterial(light);
    // Fills exactly what the sill, lintel and posts leave open. Change those and these limits have
    // to follow.
    l.box({-0.55f, 0.05f, -0.04f}, {0.55f, 2.42f, 0.04f});
    k.add(glow, std::move(l));
    k.finish(false);
    for (int race = 1; race <= 2; ++race)
        out.image(base + "_MiniMapItem_Race_0" + std::to_string(race),
                  buildingMark("portal", race, false));
    items.push_back({k.name(), k.tris()});
}

// This resource is not copied whole, so chest() takes no name and uses the table's part name, and
// the nodes keep their slot positions.
void energy(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::ENERGY_01);
    const std::string& base = k.base();
    int pad = k.plainMat(base, "mtrl_Pad (Instance)", pal::concrete * 0.85f);
    int rim = k.plainMat(base, "mtrl_PadRim (Instance)", pal::gunMetal);
    out.texture(base, "Energy_01a_Glow.png", energyGlow());
    int glow = k.mat(base, textured("mtrl_Energy (Instance)", "Energy_01a_Glow.png",
                                    "Energy_01a_Glow", glm::vec4(1), true));
    Image yellow(16, 16, glm::vec4(pal::energy, 1));
    yellow.noise(0.08f, 4, 77);
    out.texture(base, "Source_01a_Yellow.png", yellow);
    int src =
        k.mat(base, textured("Source_01a_Yellow", "Source_01a_Yellow.png", "Source_01a_Yellow"));
    // The keys have to equal the material names letter for letter; on a mismatch the white tint is
    // drawn instead.
    k.previewColor["mtrl_Energy (Instance)"] = glm::vec3(1.0f, 0.95f, 0.55f);
    k.previewColor["Source_01a_Yellow"] = pal::energy;
    const Slot chest = k.chest();
    Mesh g = k.part(chest);
    g.setMaterial(pad);
    const float r = 1.15f;
    g.prism(ngon(6, r, 0), 0, 0.45f, 0.9f);
    g.setMaterial(rim);
    // The rim sits inside the pad's top: the pad narrows to 1.15 * 0.9 = 1.035, while the rim
    // starts at 1.15 * 0.62, about 0.71.
    g.prism(ngon(6, r * 0.62f, 0), 0.45f, 0.6f, 0.95f);
    k.add(chest, std::move(g));
    // The capsule group is raised here (its rest place once a match has started).
    const Slot barSlot = k.energyCapsule(ih::UnitModels::kEnergyBarPart);
    Mesh bar = k.part(barSlot);
    bar.setMaterial(glow);
    bar.cylinder({0, 0.0f, 0}, {0, 1.7f, 0}, 0.33f, 0.33f, 8);
    k.add(barSlot, std::move(bar));
    const Slot topSlot = k.energyCapsule(ih::UnitModels::kEnergyTopPart);
    Mesh cap = k.part(topSlot);
    cap.setMaterial(src);
    // Starts at 1.62, below the bar's end at 1.7, and is wider (0.5 against 0.33), so the joint is
    // covered.
    cap.cylinder({0, 1.62f, 0}, {0, 1.82f, 0}, 0.5f, 0.5f, 8);
    cap.cylinder({0, 1.82f, 0}, {0, 2.0f, 0}, 0.5f, 0.2f, 8);
    cap.setMaterial(rim);
    // The two bands stand 0.09 out from the bar but belong to the top part's node, not the bar's.
    for (float y : {0.5f, 1.1f}) cap.cylinder({0, y, 0}, {0, y + 0.1f, 0}, 0.42f, 0.42f, 8);
    k.add(topSlot, std::move(cap));
    k.finish(false);
    for (int race = 1; race <= 2; ++race) {
        std::string p = base + "_MiniMapItem_Race_0" + std::to_string(race);
        out.image(p, buildingMark("energy", race, false));
        // The energy building has a second mark for each race, drawn with the last argument true
        // and named with the extra suffix.
        out.image(p + "_Capsule", buildingMark("energy", race, true));
    }
    items.push_back({k.name(), k.tris()});
}

void gift(Out& out, std::vector<SheetItem>& items) {
    UnitKit k(out, ih::UnitKindDetail::GIFTUNIT_01);
    const std::string& base = k.base();
    out.texture(base, "GiftUnit_Icon_01_a.png", giftFace(0));
    int face = k.mat(
        base, textured("mtrl_Main1 (Instance)", "GiftUnit_Icon_01_a.png", "GiftUnit_Icon_01_a"));
    int ribbon = k.plainMat(base, "mtrl_Ribbon (Instance)", pal::accent);
    int stand = k.plainMat(base, "mtrl_Stand (Instance)", pal::cyan);
    k.previewColor["mtrl_Main1 (Instance)"] = glm::vec3(0.3f, 0.75f, 0.4f);
    const Slot chest = k.chest("plyGift_Body");
    Mesh m = k.part(chest);
    m.setMaterial(stand);
    m.cylinder({0, 0, 0}, {0, 0.08f, 0}, 0.3f, 0.26f, 8);
    m.setMaterial(face);
    // The box starts at 0.3 while the stand ends at 0.08, so it hovers 0.22 above it.
    m.box({-0.3f, 0.3f, -0.3f}, {0.3f, 0.9f, 0.3f});
    m.setMaterial(ribbon);
    // The ribbons stick out 0.01 past the box at the sides and top; faces in the same plane would
    // flicker against each other.
    m.box({-0.31f, 0.3f, -0.05f}, {0.31f, 0.91f, 0.05f});
    m.box({-0.05f, 0.3f, -0.31f}, {0.05f, 0.91f, 0.31f});
    m.sphere({0, 1.1f, 0}, {0.12f, 0.2f, 0.12f}, 2, 4);  // the floating marker above it
    k.add(chest, std::move(m));
    k.finish(false);
    for (int race = 1; race <= 2; ++race)
        out.image(base + "_MiniMapItem_Race_0" + std::to_string(race),
                  buildingMark("gift", race, false));
    const char* faces[3] = {"GiftUnit_Icon_01_a", "GiftUnit_Icon_01_b", "GiftUnit_Icon_01_c"};
    // The index picks the drawing and the name together, so the order of faces has to match
    // giftFace. The folder is spelled out here and not taken from base.
    for (int i = 0; i < 3; ++i)
        out.image("Meshes/Units/Units/GiftUnits/GiftUnit_01/" + std::string(faces[i]), giftFace(i));
    items.push_back({k.name(), k.tris()});
}

}  // namespace

// Each builder makes its own kit and shares only out and items, so the call order decides just the
// order of writing and of the sheet's entries.
void buildBuildings(Out& out, std::vector<SheetItem>& items) {
    hive(out, items);
    carService(out, items);
    portal(out, items);
    energy(out, items);
    gift(out, items);
}

}  // namespace ag
