#include "unit_kit.h"

#include <cmath>

#include "palette.h"

namespace ag {

UnitKit::UnitKit(Out& out, std::string modelName, std::string base, glm::vec3 bodyPos,
                 float bodyScale)
    : out_(out),
      name_(std::move(modelName)),
      base_(std::move(base)),
      body_(T(bodyPos) * S(bodyScale)) {}

int UnitKit::turret(glm::vec3 pos) {
    turrets_.push_back(body_ * T(pos));
    guns_.emplace_back();
    return int(turrets_.size()) - 1;
}

int UnitKit::gun(int t, glm::vec3 pos) {
    guns_[size_t(t)].push_back(turrets_[size_t(t)] * T(pos));
    return int(guns_[size_t(t)].size()) - 1;
}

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
    previewColor[name] = (a * 0.55f + b * 0.3f + c * 0.15f) * glm::vec3(color);
    return mat(res, camo(out_, res, name, texture, a, b, c, seed, color));
}

Mesh UnitKit::part(const glm::mat4& frame, glm::vec3 copyPos, glm::vec3 copyScale) const {
    Mesh m;
    m.setTransform(glm::inverse(frame * T(copyPos) * S(copyScale)));
    return m;
}

void UnitKit::add(const std::string& res, const std::string& node, Mesh mesh,
                  const glm::mat4& frame, glm::vec3 copyPos, glm::vec3 copyScale, int group) {
    // The node carries the copy's place and scale, so the resource looks assembled on its own
    // too; the assembly overrides the position and (where it gives one) the scale anyway.
    model(res).node(node, std::move(mesh), wholeResource ? glm::vec3(0) : copyPos, copyScale);
    placed_.push_back({res, node, frame * T(copyPos) * S(copyScale), group});
}

std::vector<ColorTri> UnitKit::tris(int group) const {
    std::vector<ColorTri> out;
    for (const Placed& p : placed_) {
        if (group != 99 && p.group != group) continue;
        const Model& m = models_.at(p.res);
        int n = m.findNode(p.node);
        const NodeDef& nd = m.nodes()[size_t(n)];
        if (nd.mesh < 0) continue;
        for (const Primitive& pr : m.meshes()[size_t(nd.mesh)].prims()) {
            const MaterialDef& md = m.materials()[size_t(pr.material)];
            auto pc = previewColor.find(md.name);
            glm::vec3 c = pc != previewColor.end() ? pc->second : glm::vec3(md.color);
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

Image shadowPicture(const std::vector<ColorTri>& tris, glm::vec3 at, const UnitShadow& s) {
    const int n = 128;
    glm::vec3 c = at + s.pos;
    Image sil = silhouette(tris, topView(c.x, c.z, s.width, s.depth), n, n);
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) img.at(x, y) = glm::vec4(0.02f, 0.03f, 0.05f, sil.at(x, y).a);
    img.blur(3);
    img.multiplyAlpha(0.55f);
    // The square is turned by rotY about the vertical; a half turn shows the picture upside
    // down, so it is drawn turned the other way.
    if (std::fabs(std::fmod(s.rotY, 360.0f) - 180.0f) < 1) img.rotate180();
    return img;
}

void UnitKit::finish(bool icon, bool minimap, const std::vector<std::string>& minimapSuffixes) {
    for (const std::string& res : order_) out_.model(res, models_.at(res));
    std::vector<ColorTri> all = tris();
    if (icon) {
        Image img = render(all, orbitView(all, 35, 24, 0.08f), 128, 128);
        outline(img, 2, glm::vec4(0.05f, 0.07f, 0.1f, 0.85f));
        out_.image(base_ + "_Icon_01", img);
    }
    if (unitShadow.used) {
        std::vector<ColorTri> cast = tris(0);
        std::string suffix = (name_ == "CAR_01" || name_ == "LAUNCHER_02" || name_ == "LAUNCHER_04")
                                 ? "_Shadow_Body"
                                 : "_Shadow_01";
        out_.image(base_ + suffix, shadowPicture(cast, glm::vec3(0), unitShadow));
    }
    if (minimap) {
        // Top-down mark in the race's colour with a light rim; buildings get their own symbol
        // drawn by the caller instead.
        Bounds b;
        for (auto& t : all)
            for (auto& p : t.p) b.add(p);
        float size = std::max(b.size().x, b.size().z) * 1.15f;
        Image sil = silhouette(all, topView(b.center().x, b.center().z, size, size), 64, 64);
        for (int race = 1; race <= 2; ++race) {
            glm::vec3 rc = race == 1 ? pal::race1 : pal::race2;
            Image img(64, 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) img.at(x, y) = glm::vec4(rc, sil.at(x, y).a);
            // A nose mark shows the heading.
            img.polygon({{32, 3}, {39, 13}, {25, 13}}, glm::vec4(1, 1, 1, 0.95f));
            outline(img, 3, glm::vec4(1, 1, 1, 0.9f));
            for (const std::string& sfx : minimapSuffixes)
                out_.image(base_ + "_MiniMapItem_Race_0" + std::to_string(race) + sfx, img);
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
            float m2 = lay2.at(x, y).g / std::max(c.g, 1e-3f);
            glm::vec3 col = a;
            if (m1 > 1.12f) col = b;
            if (m2 < 0.86f) col = c;
            base.at(x, y) = glm::vec4(col, 1);
        }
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
    m.blend = alpha < 1;
    return m;
}

}  // namespace ag
