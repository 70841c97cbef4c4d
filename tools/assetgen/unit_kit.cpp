/*
 * Turns one unit's entry in the game's model tables into mesh resources and pictures. The
 * constructor fixes the frames of the body, turrets and guns, and the slot functions pair those
 * frames with the table's mesh entries. part() gives a mesh that takes geometry in unit space, and
 * add() files it under its resource and records where the copy lands. finish() writes the models,
 * then reads the records back through tris() to draw the icon, shadows and minimap marks, so it
 * has to come after the last add().
 */
#include "unit_kit.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "game/rules/data/UnitPaths.h"
#include "palette.h"

namespace ag {

namespace {

// Throws rather than returning null, because the constructor binds the result straight to a
// reference member.
const ih::UnitModelEntry& entryOf(int unitKindDetail) {
    const ih::UnitModelEntry* e = ih::UnitModels::Get_UnitModelEntry(unitKindDetail);
    if (!e) throw std::runtime_error("no unit model entry for " + std::to_string(unitKindDetail));
    return *e;
}

const ih::models::UnitModelRow& rowOf(int unitKindDetail) {
    const ih::models::UnitModelRow* r = ih::models::findUnitModel(unitKindDetail);
    if (!r) throw std::runtime_error("no unit model row for " + std::to_string(unitKindDetail));
    return *r;
}

}  // namespace

// Members are initialised in the order the class declares them: name_ and base_ read row_, and
// body_ reads entry_, so those two references have to stay declared first.
UnitKit::UnitKit(Out& out, int unitKindDetail)
    : out_(out),
      entry_(entryOf(unitKindDetail)),
      row_(rowOf(unitKindDetail)),
      name_(row_.name),
      base_(row_.base),
      body_(T(entry_.bodyPos) * S(entry_.bodyScale)) {
    // Frames are chained, so the body's scale reaches the offsets too: with a body scale of 2, a
    // turret at x = 1 lands 2 units from the body's origin.
    for (const ih::UnitTurretEntry& t : entry_.turrets) {
        turrets_.push_back(body_ * T(t.pos));
        // An empty list goes in even for a turret without guns, which keeps guns_[t] in step with
        // turrets_[t].
        guns_.emplace_back();
        for (const ih::UnitGunEntry& g : t.guns) guns_.back().push_back(turrets_.back() * T(g.pos));
    }
}

// An empty resource name in the table means the unit's own resource. Without `scaled` the table's
// scale is ignored and the copy keeps scale 1 within its frame.
Slot UnitKit::slot(const glm::mat4& frame, const ih::UnitMeshPartEntry& p, bool scaled,
                   int group) const {
    Slot s;
    s.frame = frame;
    s.res = p.strResource.empty() ? base_ : p.strResource;
    s.node = p.strPart;
    s.pos = p.pos;
    if (scaled) s.scale = p.scale;
    s.group = group;
    return s;
}

Slot UnitKit::chest(const std::string& wholeNode) const {
    Slot s = slot(body_, entry_.chest, false, 0);
    // The caller's name counts only for a resource copied whole; otherwise the table's part name
    // stands and the argument is ignored.
    if (entry_.isChestWhole) s.node = wholeNode;
    return s;
}

// A turret's copies, and those of its guns, cast the turret's own shadow when it has one.
Slot UnitKit::turret(int t) const {
    const ih::UnitTurretEntry& e = entry_.turrets[size_t(t)];
    return slot(turretFrame(t), e.mesh, true, e.shadow.isUsing ? t + 1 : 0);
}

Slot UnitKit::gunBody(int t, int g) const {
    const ih::UnitTurretEntry& te = entry_.turrets[size_t(t)];
    const ih::UnitGunEntry& e = te.guns[size_t(g)];
    return slot(gunFrame(t, g), e.body, e.body.isScaleEnable, te.shadow.isUsing ? t + 1 : 0);
}

Slot UnitKit::barrel(int t, int g) const {
    const ih::UnitTurretEntry& te = entry_.turrets[size_t(t)];
    const ih::UnitGunEntry& e = te.guns[size_t(g)];
    // barrelPos moves the frame itself; the mesh entry's own position is applied after it, in
    // part() and add().
    return slot(gunFrame(t, g) * T(e.barrelPos), e.barrel, false, te.shadow.isUsing ? t + 1 : 0);
}

Slot UnitKit::wheel(int w) const {
    const ih::UnitWheelEntry& e = entry_.wheels[size_t(w)];
    return slot(body_ * T(e.pos), e.mesh, false, 0);
}

Slot UnitKit::propeller(int p) const {
    const ih::UnitPropellerEntry& e = entry_.propellers[size_t(p)];
    // All propellers with their own shadow share group -1, whatever their index; the others count
    // towards the unit's shadow.
    return slot(body_ * T(e.pos), e.mesh, false, e.shadow.isUsing ? -1 : 0);
}

Slot UnitKit::energyCapsule(const char* node) const {
    Slot s;
    s.frame = body_;
    s.res = base_;
    s.node = node;
    return s;
}

// order_ keeps the order of first use, which the map would lose by sorting on the path. Map
// references survive later insertions, so a returned Model stays valid while others are created.
Model& UnitKit::model(const std::string& res) {
    auto it = models_.find(res);
    if (it == models_.end()) {
        order_.push_back(res);
        it = models_.emplace(res, Model()).first;
    }
    return it->second;
}

int UnitKit::plainMat(const std::string& res, const std::string& name, glm::vec3 c) {
    return mat(res, plain(name, c));
}

int UnitKit::camoMat(const std::string& res, const std::string& name, const std::string& texture,
                     glm::vec3 a, glm::vec3 b, glm::vec3 c, unsigned seed, glm::vec4 color) {
    // The weights add up to 1: tones with red 1, 0.5 and 0 preview as 0.55 + 0.15 + 0 = 0.7 before
    // the tint. The key is the material name alone, so equal names in two resources share one
    // colour.
    previewColor[name] = (a * 0.55f + b * 0.3f + c * 0.15f) * glm::vec3(color);
    return mat(res, camo(out_, res, name, texture, a, b, c, seed, color));
}

Mesh UnitKit::part(const Slot& s) const {
    Mesh m;
    // The inverse of the matrix that add() records, so an authored point returns to its place once
    // assembled. With a frame raised by 1 and a scale of 2, y = 3 is stored as 1. Pass the same
    // slot to both calls, and keep its scales non-zero or there is no inverse.
    m.setTransform(glm::inverse(s.frame * T(s.pos) * S(s.scale)));
    return m;
}

void UnitKit::add(const Slot& s, Mesh mesh) {
    // The node carries the copy's place and scale, so the resource looks assembled on its own
    // too; the assembly overrides the position and (where it gives one) the scale anyway. The
    // nodes of a resource copied whole keep their own places, at the origin.
    model(s.res).node(s.node, std::move(mesh), entry_.isChestWhole ? glm::vec3(0) : s.pos, s.scale);
    placed_.push_back({s.res, s.node, s.frame * T(s.pos) * S(s.scale), s.group});
}

std::vector<ColorTri> UnitKit::tris(int group) const {
    std::vector<ColorTri> out;
    for (const Placed& p : placed_) {
        // 99 stands for every group, since 0, -1 and t + 1 are taken.
        if (group != 99 && p.group != group) continue;
        const Model& m = models_.at(p.res);
        int n = m.findNode(p.node);
        const NodeDef& nd = m.nodes()[size_t(n)];
        if (nd.mesh < 0) continue;
        for (const Primitive& pr : m.meshes()[size_t(nd.mesh)].prims()) {
            const MaterialDef& md = m.materials()[size_t(pr.material)];
            // A preview colour wins over the material's own, which for a textured material is only
            // the tint over its picture.
            auto pc = previewColor.find(md.name);
            glm::vec3 c = pc != previewColor.end() ? pc->second : glm::vec3(md.color);
            // Three vertices make a triangle; an incomplete tail is dropped, so 7 vertices give 2
            // triangles.
            for (size_t i = 0; i + 2 < pr.verts.size(); i += 3) {
                ColorTri t;
                for (int k = 0; k < 3; ++k)
                    t.p[k] = glm::vec3(p.world * glm::vec4(pr.verts[i + size_t(k)].pos, 1));
                t.color = c;
                out.push_back(t);
            }
        }
    }
    return out;
}

Image shadowPicture(const std::vector<ColorTri>& tris, glm::vec3 at, const ih::UnitShadowEntry& s) {
    const int n = 128;
    glm::vec3 c = at + s.pos;
    Image sil = silhouette(tris, topView(c.x, c.z, s.width, s.depth), n, n);
    Image img(n, n);
    // Only the coverage carries the shape. The dark tint is set in transparent pixels too, so the
    // blur has no other colour to mix in at the edges.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) img.at(x, y) = glm::vec4(0.02f, 0.03f, 0.05f, sil.at(x, y).a);
    img.blur(3);
    img.multiplyAlpha(0.55f);
    // The square is turned by rotY about the vertical; a half turn shows the picture upside
    // down, so it is drawn turned the other way.
    if (std::fabs(std::fmod(s.rotY, 360.0f) - 180.0f) < 1) img.rotate180();
    return img;
}

void UnitKit::finish(bool minimap) {
    using namespace ih::paths;
    for (const std::string& res : order_) out_.model(res, models_.at(res));
    std::vector<ColorTri> all = tris();
    if (row_.hasIcon) {
        Image img = render(all, orbitView(all, 35, 24, 0.08f), 128, 128);
        outline(img, 2, glm::vec4(0.05f, 0.07f, 0.1f, 0.85f));
        out_.image(base_ + std::string(kSuffixIcon), img);
    }
    // Each shadow square lies under its part, turned and sized as the table gives it.
    if (entry_.unitShadow.isUsing)
        out_.image(base_ + std::string(row_.bodyShadow),
                   shadowPicture(tris(0), glm::vec3(0), entry_.unitShadow));
    // Group 1 is turret 0. turretShadow is used as the whole resource name, while bodyShadow above
    // is appended to base_.
    if (!entry_.turrets.empty() && entry_.turrets[0].shadow.isUsing)
        out_.image(std::string(row_.turretShadow),
                   shadowPicture(tris(1), world(turretFrame(0)) * glm::vec3(1, 0, 1),
                                 entry_.turrets[0].shadow));
    // tris(-1) holds every propeller with its own shadow, but the square is laid around propeller
    // 0.
    if (!entry_.propellers.empty() && entry_.propellers[0].shadow.isUsing)
        out_.image(
            std::string(row_.propellerShadow),
            shadowPicture(tris(-1), world(body_ * T(entry_.propellers[0].pos)) * glm::vec3(1, 0, 1),
                          entry_.propellers[0].shadow));
    if (minimap) {
        // Top-down mark in the race's colour with a light rim; buildings get their own symbol
        // drawn by the caller instead.
        Bounds b;
        for (auto& t : all)
            for (auto& p : t.p) b.add(p);
        // A square keeps the proportions. The longer side fills 64 / 1.15, about 56 pixels, which
        // leaves some 4 at each end for the 3-pixel rim.
        float size = std::max(b.size().x, b.size().z) * 1.15f;
        Image sil = silhouette(all, topView(b.center().x, b.center().z, size, size), 64, 64);
        for (int race = 1; race <= 2; ++race) {
            glm::vec3 rc = race == 1 ? pal::race1 : pal::race2;
            Image img(64, 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) img.at(x, y) = glm::vec4(rc, sil.at(x, y).a);
            // A nose mark shows the heading.
            img.polygon({{32, 3}, {39, 13}, {25, 13}}, glm::vec4(1, 1, 1, 0.95f));
            // Drawn after the nose mark so that the rim runs round it as well; the tip at y = 3
            // leaves just enough rows for it.
            outline(img, 3, glm::vec4(1, 1, 1, 0.9f));
            out_.image(base_ + std::string(kSuffixMiniMapItemRace) + std::to_string(race), img);
        }
    }
}

Image camoTexture(glm::vec3 a, glm::vec3 b, glm::vec3 c, unsigned seed) {
    const int n = 128;
    Image base(n, n, glm::vec4(a, 1));
    Image lay1(n, n, glm::vec4(b, 1)), lay2(n, n, glm::vec4(c, 1));
    lay1.noise(1.0f, 22, seed);
    lay2.noise(1.0f, 15, seed + 11);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Brightness of the noise layers decides where each tone shows.
            float m1 = lay1.at(x, y).r / std::max(b.r, 1e-3f);
            // Dividing by the tone's own channel gives a ratio near 1 for light and dark tones
            // alike: red 0.5 raised to 0.6 gives 1.2, which passes the 1.12 test below. The floor
            // avoids dividing by zero when the channel is 0.
            float m2 = lay2.at(x, y).g / std::max(c.g, 1e-3f);
            glm::vec3 col = a;
            if (m1 > 1.12f) col = b;
            // Tested last, so c covers b where both tests pass.
            if (m2 < 0.86f) col = c;
            base.at(x, y) = glm::vec4(col, 1);
        }
    // The fine grain comes after the tones are chosen and so cannot shift the blotches.
    base.noise(0.06f, 3, seed + 5);
    return base;
}

MaterialDef camo(Out& out, const std::string& modelRes, const std::string& name,
                 const std::string& textureName, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                 unsigned seed, glm::vec4 color) {
    std::string file = textureName + ".png";
    out.texture(modelRes, file, camoTexture(a, b, c, seed));
    MaterialDef m;
    m.name = name;
    m.color = color;
    m.textureFile = file;
    m.textureName = textureName;
    return m;
}

MaterialDef plain(const std::string& name, glm::vec3 c, float alpha) {
    MaterialDef m;
    m.name = name;
    m.color = glm::vec4(c, alpha);
    // Blending is switched on only for an alpha below 1; the default of 1 stays opaque.
    m.blend = alpha < 1;
    return m;
}

}  // namespace ag
