// Road signs (a post and two head shapes in three detail levels), road lights and billboards.

#include <cmath>

#include "palette.h"
#include "unit_kit.h"
#include "world.h"

namespace ag {

namespace {

using glm::vec3;
// Builds the road sign, the road light and the billboard, each in a block with its own model. A
// block registers materials, draws its meshes, adds them as named nodes and writes the model. Sign
// and billboard panels start as a flat outline from circle() or roundRect(), which head() thickens
// and covers with the picture. Finally flatten() gathers the triangles of chosen nodes for the
// sheet, and the caller passes it the same offsets it gave those nodes.
constexpr float kPi = 3.14159265358979f;

MaterialDef named(const std::string& name, glm::vec3 c) {
    return plain(name, c);
}

// A flat head: the outline (x, y) extruded from -t to +t along z; the front (+z) face carries
// the picture, read the right way round from the front.
void head(Mesh& m, const std::vector<glm::vec2>& o, float t, int front, int back) {
    // The outline's bounding box sets the picture's extent and the centre of the fans below. The
    // outline needs some width and height, as both are divided by.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto& p : o) lo = glm::min(lo, p), hi = glm::max(hi, p);
    glm::vec2 c = (lo + hi) * 0.5f, sz = hi - lo;
    auto uv = [&](glm::vec2 p) {
        // Both axes are reversed: u falls as x grows, and v falls as y grows. On the 2.5 wide
        // billboard x -1.25 gives u 1 and x 1.25 gives u 0, while the top edge gives v 0.
        return glm::vec2(0.5f - (p.x - c.x) / sz.x, 0.5f - (p.y - c.y) / sz.y);
    };
    // Triangles and quads are turned to face away from this point in the middle of the panel. The
    // faces are fans around the same centre, so the outline must be visible from it in full, as
    // circles and rounded rectangles are.
    vec3 inside(c.x, c.y, 0);
    m.setMaterial(front);
    for (size_t i = 0; i < o.size(); ++i) {
        // The remainder joins the last point to the first, which closes the outline.
        const glm::vec2 &a = o[i], &b = o[(i + 1) % o.size()];
        m.triAway({c.x, c.y, t}, {a.x, a.y, t}, {b.x, b.y, t}, inside, uv(c), uv(a), uv(b));
    }
    m.setMaterial(back);
    for (size_t i = 0; i < o.size(); ++i) {
        const glm::vec2 &a = o[i], &b = o[(i + 1) % o.size()];
        m.triAway({c.x, c.y, -t}, {a.x, a.y, -t}, {b.x, b.y, -t}, inside);
        // The rim is drawn along with the back and shares its material, so the picture stays on
        // the front.
        m.quad({a.x, a.y, -t}, {b.x, b.y, -t}, {b.x, b.y, t}, {a.x, a.y, t}, inside);
    }
}

std::vector<glm::vec2> circle(float r, int n) {
    std::vector<glm::vec2> o;
    for (int i = 0; i < n; ++i) {
        // The added quarter turn puts the first point at the top, (0, r).
        float a = 2 * kPi * float(i) / float(n) + kPi / 2;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

std::vector<glm::vec2> roundRect(float w, float h, float r, int seg) {
    std::vector<glm::vec2> o;
    // With no corner steps the result is a plain four-point rectangle and r is ignored. Returning
    // here also keeps seg from being a zero divisor below.
    if (seg == 0) return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    // The centres are listed in the order of the quarter turns in the loop: corner k covers the
    // angles from k * 90 degrees on. The radius must not exceed half the shorter side, or the
    // corners cross.
    const glm::vec2 cs[4] = {{w / 2 - r, h / 2 - r},
                             {-w / 2 + r, h / 2 - r},
                             {-w / 2 + r, -h / 2 + r},
                             {w / 2 - r, -h / 2 + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= seg; ++i) {
            float a = kPi / 2 * (float(k) + float(i) / float(seg));
            o.push_back(cs[k] + glm::vec2(std::cos(a), std::sin(a)) * r);
        }
    return o;
}

// The names and offsets are parallel lists. The nodes' own placement is not read, so the caller
// repeats it here. A name has to exist in the model, as the lookup result is used unchecked.
std::vector<ColorTri> flatten(const Model& m, const std::vector<std::string>& names,
                              const std::vector<glm::vec3>& offsets) {
    std::vector<ColorTri> out;
    for (size_t k = 0; k < names.size(); ++k) {
        int n = m.findNode(names[k]);
        const NodeDef& nd = m.nodes()[size_t(n)];
        if (nd.mesh < 0) continue;
        for (const Primitive& p : m.meshes()[size_t(nd.mesh)].prims())
            for (size_t i = 0; i + 2 < p.verts.size(); i += 3) {
                ColorTri t;
                for (int j = 0; j < 3; ++j) t.p[j] = p.verts[i + size_t(j)].pos + offsets[k];
                const MaterialDef& md = m.materials()[size_t(p.material)];
                // The picture itself is not read, so a textured face is shown in light grey.
                t.color = md.textureFile.empty() ? glm::vec3(md.color) : glm::vec3(0.85f);
                out.push_back(t);
            }
    }
    return out;
}

}  // namespace

void buildFurniture(Out& out, std::vector<SheetItem>& sheet) {
    {
        const std::string res = "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a";
        Model m;
        int post = m.material(named("mtrl_RoadSign_Post (Instance)", pal::steel));
        MaterialDef fm;
        fm.name = "mtrl_RoadSign_Front (Instance)";
        fm.textureFile = "RoadSignText_01a.png";
        fm.textureName = "RoadSignText_01a";
        int front = m.material(fm);
        int back = m.material(named("mtrl_RoadSign_Back (Instance)", pal::steel * 0.7f));
        Mesh p;
        p.setMaterial(post);
        // The post ends at 8.2, level with the top of the round head (7.2 + 1.0).
        p.cylinder({0, 0, 0}, {0, 8.2f, 0}, 0.09f, 0.09f, 6);
        p.cylinder({0, 0, 0}, {0, 0.3f, 0}, 0.18f, 0.14f, 6);
        m.node("plySign_Post", std::move(p));
        // Heads sit 7.2 up and 0.116 in front of the post. The wide rectangle is the energy
        // match's panel: it carries three lines of the match's 3D text.
        const vec3 at(0, 7.2f, 0.116f);
        // The three arrays share one index: Lp10 gets 8 sides and square corners, Lp70 gets 32
        // sides and 4 steps per corner.
        const int sides[3] = {8, 16, 32}, corners[3] = {0, 2, 4};
        const char* lv[3] = {"Lp10", "Lp40", "Lp70"};
        for (int i = 0; i < 3; ++i) {
            Mesh c;
            head(c, circle(1.0f, sides[i]), 0.04f, front, back);
            m.node(std::string("plySign_Head_001_") + lv[i], std::move(c), at);
            Mesh r;
            head(r, roundRect(7.2f, 3.0f, 0.3f, corners[i]), 0.04f, front, back);
            m.node(std::string("plySign_Head_006_") + lv[i], std::move(r), at);
        }
        out.model(res, m);
        // The heads all stand at the same place in the model, so the sheet takes just the post and
        // the finest round one.
        sheet.push_back(
            {"ROADSIGN_01", flatten(m, {"plySign_Post", "plySign_Head_001_Lp70"}, {vec3(0), at})});
    }
    {
        const std::string res = "Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a";
        Model m;
        int pole = m.material(named("mt_RoadLight01a_01 (Instance)", glm::vec3(0.75f)));
        MaterialDef lm = named("mt_RoadLight01a_02 (Instance)", glm::vec3(0.99f, 0.99f, 0.1f));
        lm.unlit = true;
        int lamp = m.material(lm);
        Mesh l;
        l.setMaterial(pole);
        l.cylinder({0, 0, 0}, {0, 0.5f, 0}, 0.22f, 0.16f, 6);
        l.cylinder({0, 0.5f, 0}, {0, 8.7f, 0}, 0.1f, 0.08f, 6);
        l.cylinder({0, 8.5f, 0}, {0, 8.75f, 1.1f}, 0.06f, 0.06f, 5);
        l.box({-0.22f, 8.6f, 0.8f}, {0.22f, 8.85f, 1.45f});
        l.setMaterial(lamp);
        // The lamp fills the 0.08 below the casing, whose underside is at 8.6. It is a little
        // smaller than the casing, which leaves a rim around it.
        l.box({-0.18f, 8.52f, 0.85f}, {0.18f, 8.6f, 1.4f});
        m.node("plyRoadLight_01a", std::move(l));
        out.model(res, m);
        sheet.push_back({"ROADLIGHT_01", flatten(m, {"plyRoadLight_01a"}, {vec3(0)})});
    }
    {
        const std::string res = "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a";
        Model m;
        int post = m.material(named("mtrl_Sign_Post (Instance)", glm::vec3(0.85f)));
        MaterialDef fm;
        fm.name = "mtrl_RoadSign_Front (Instance)";
        fm.textureFile = "BillBoardTexture_01a_EN.png";
        fm.textureName = "BillBoardTexture_01a_EN";
        int front = m.material(fm);
        int back = m.material(named("mtrl_Sign_Back (Instance)", pal::gunMetal));
        int arrow = m.material(named("mtrl_Arrow (Instance)", glm::vec3(0.8f, 0.1f, 0.1f)));
        Mesh p;
        p.setMaterial(post);
        // The panel's lower edge is at 2.9 - 0.875 = 2.025, so the posts reach 0.275 past it and
        // leave no gap.
        for (float x : {-0.9f, 0.9f}) p.cylinder({x, 0, 0}, {x, 2.3f, 0}, 0.07f, 0.06f, 6);
        m.node("ply_Sign_Post_A_001", std::move(p));
        Mesh h;
        // One step per corner makes each corner a single slanted cut, eight points in all.
        head(h, roundRect(2.5f, 1.75f, 0.08f, 1), 0.05f, front, back);
        const vec3 headAt(0, 2.9f, 0);
        m.node("ply_Sign_Head_A_001", std::move(h), headAt);
        // The arrow points up its own +y; the content turns it a quarter about z.
        Mesh a;
        a.setMaterial(arrow);
        a.prism({{-0.12f, 0}, {0.12f, 0}, {0.12f, 0.7f}, {-0.12f, 0.7f}}, -0.05f, 0.05f);
        a.setTransform(glm::mat4(1));
        std::vector<glm::vec2> tip = {{-0.3f, 0.7f}, {0.3f, 0.7f}, {0, 1.2f}};
        // The tip is a triangle given thickness by hand: two faces at z 0.06 and -0.06, then three
        // side quads. The reference points lie inside it, so its faces all turn outwards.
        a.triAway({tip[0].x, tip[0].y, 0.06f}, {tip[1].x, tip[1].y, 0.06f}, {0, 1.2f, 0.06f},
                  {0, 0.9f, 0});
        a.triAway({tip[0].x, tip[0].y, -0.06f}, {tip[1].x, tip[1].y, -0.06f}, {0, 1.2f, -0.06f},
                  {0, 0.9f, 0});
        for (int i = 0; i < 3; ++i) {
            glm::vec2 u = tip[size_t(i)], v = tip[size_t((i + 1) % 3)];
            a.quad({u.x, u.y, -0.06f}, {v.x, v.y, -0.06f}, {v.x, v.y, 0.06f}, {u.x, u.y, 0.06f},
                   {0, 0.85f, 0});
        }
        m.node("plyArrow_A_001", std::move(a));
        out.model(res, m);
        // The arrow is left out of the sheet though the written model has it.
        sheet.push_back({"BILLBOARD_01", flatten(m, {"ply_Sign_Post_A_001", "ply_Sign_Head_A_001"},
                                                 {vec3(0), headAt})});
    }
}

}  // namespace ag
