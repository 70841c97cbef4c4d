// Hills, the three trees (with their shadows and far pictures) and the advisor arrow.

#include <cmath>

#include "palette.h"
#include "unit_kit.h"
#include "world.h"

namespace ag {

namespace {

using glm::vec3;
constexpr float kPi = 3.14159265358979f;

// Flattens a model into plain coloured triangles for the shadow, the far picture and the sheet.
// Vertices are read in threes with no index list, nd.t is the only placement applied, and each
// triangle takes its material's flat colour, so textures don't show.
std::vector<ColorTri> trisOf(const Model& m) {
    std::vector<ColorTri> out;
    for (const NodeDef& nd : m.nodes()) {
        // A negative mesh index marks a node without geometry; it must be skipped before it is
        // used as an index below.
        if (nd.mesh < 0) continue;
        for (const Primitive& p : m.meshes()[size_t(nd.mesh)].prims())
            for (size_t i = 0; i + 2 < p.verts.size(); i += 3) {
                ColorTri t;
                for (int k = 0; k < 3; ++k) t.p[k] = p.verts[i + size_t(k)].pos + nd.t;
                t.color = glm::vec3(m.materials()[size_t(p.material)].color);
                out.push_back(t);
            }
    }
    return out;
}

// Takes the list by value, so the caller's triangles keep their own units. Scaling is about the
// origin, which keeps a trunk that starts at y = 0 on the ground.
std::vector<ColorTri> scaled(std::vector<ColorTri> t, float s) {
    for (auto& x : t)
        for (auto& p : x.p) p *= s;
    return t;
}

// The window is in the same units as tris, so pass the unscaled triangles: 0.15 suits the palm, 13
// the pine.
Image treeShadow(const std::vector<ColorTri>& tris, float window) {
    ih::UnitShadowEntry s{true, vec3(0), window, window, 0};
    Image img = shadowPicture(tris, vec3(0), s);
    return img;
}

// The far picture: the tree seen from the side in the quad's window (local units).
Image treeSprite(const std::vector<ColorTri>& tris, glm::vec2 center, glm::vec2 half, int w,
                 int h) {
    // Looks along +z with x to the right and y up. Keep w:h equal to half.x:half.y, or the tree
    // comes out stretched.
    View v;
    v.forward = {0, 0, 1};
    v.right = {1, 0, 0};
    v.up = {0, 1, 0};
    v.center = center;
    v.half = half;
    Image img = render(tris, v, w, h);
    return img;
}

Model palm() {
    Model m;
    int bark = m.material(plain("mtrl_PalmBark (Instance)", pal::bark * 1.2f));
    // The fronds are open sheets seen from below as well as from above.
    MaterialDef frond = plain("mtrl_PalmLeaf (Instance)", pal::leaf * 1.1f);
    frond.doubleSided = true;
    int leaf = m.material(frond);
    Mesh t;
    t.setMaterial(bark);
    // Eleven world units tall at the palm's model factor: 0.157 in its own units.
    vec3 prev(0);
    // Each segment starts where the last one ended, so the trunk stays joined while the sine bends
    // it: x peaks near 0.0117 at i = 3 and is back to about 0.0017 at the top, y = 0.145. After
    // the loop prev holds that top, and the fronds hang from it.
    for (int i = 1; i <= 5; ++i) {
        float y = 0.145f * float(i) / 5;
        vec3 p(0.012f * std::sin(float(i) * 0.6f), y, 0);
        t.cylinder(prev, p, 0.0045f - 0.0004f * float(i), 0.0042f - 0.0004f * float(i), 6);
        prev = p;
    }
    t.setMaterial(leaf);
    for (int i = 0; i < 7; ++i) {
        // Seven fronds at even angles. Each rises 0.008 by 0.028 out, then droops to a tip 0.014
        // below its base. The highest point is 0.145 + 0.004 + 0.008 = 0.157.
        float a = 2 * kPi * float(i) / 7;
        vec3 dir(std::cos(a), 0, std::sin(a)), side(-std::sin(a), 0, std::cos(a));
        vec3 base = prev + vec3(0, 0.004f, 0);
        vec3 mid = base + dir * 0.028f + vec3(0, 0.008f, 0);
        vec3 tip = base + dir * 0.05f - vec3(0, 0.014f, 0);
        vec3 in = base - vec3(0, 0.01f, 0);
        t.triAway(base, mid + side * 0.008f, mid - side * 0.008f, in);
        t.triAway(mid + side * 0.008f, tip, mid - side * 0.008f, in);
        t.triAway(base, mid - side * 0.008f, mid + side * 0.008f, in + vec3(0, 0.03f, 0));
        t.triAway(mid - side * 0.008f, tip, mid + side * 0.008f, in + vec3(0, 0.03f, 0));
    }
    // Covers the point where the fronds meet; their bases sit 0.004 above prev, inside the 0.006
    // radius.
    t.sphere(prev, vec3(0.006f), 2, 5);
    m.node("plyTree_Palm", std::move(t));
    return m;
}

Model pine() {
    Model m;
    int bark = m.material(plain("mtrl_PineBark (Instance)", pal::bark));
    int leaf = m.material(plain("mtrl_PineLeaf (Instance)", pal::leafDark));
    int leaf2 = m.material(plain("mtrl_PineLeafLight (Instance)", pal::leaf));
    Mesh t;
    t.setMaterial(bark);
    t.cylinder({0, 0, 0}, {0, 7, 0}, 0.8f, 0.6f, 6);
    // The tiers overlap in height (10 is below 13, 15.5 below 19) so that no gap opens between
    // them. The trunk ends at 7, hidden inside the first tier.
    struct Tier {
        float y0, y1, r;
        int mat;
    } tiers[] = {{4, 13, 6.0f, leaf}, {10, 19, 4.6f, leaf2}, {15.5f, 25, 3.2f, leaf}};
    for (const Tier& g : tiers) {
        t.setMaterial(g.mat);
        // A top radius of 0 turns the cylinder into a cone.
        t.cylinder({0, g.y0, 0}, {0, g.y1, 0}, g.r, 0, 7, 12);
    }
    m.node("plyTree_Pine", std::move(t));
    return m;
}

Model willow() {
    Model m;
    int bark = m.material(plain("mtrl_WillowBark (Instance)", pal::bark * 0.9f));
    int leaf = m.material(plain("mtrl_WillowLeaf (Instance)", glm::vec3(0.42f, 0.6f, 0.25f)));
    int leaf2 = m.material(plain("mtrl_WillowLeafDark (Instance)", glm::vec3(0.3f, 0.48f, 0.2f)));
    Mesh t;
    t.setMaterial(bark);
    t.cylinder({0, 0, 0}, {-0.3f, 5, 0}, 0.55f, 0.4f, 6);
    // Both branches start at 4.5, inside the trunk that ends at 5, and finish inside the crown, so
    // no open end shows.
    t.cylinder({-0.3f, 4.5f, 0}, {-2.0f, 6.5f, 0.6f}, 0.3f, 0.18f, 5);
    t.cylinder({-0.3f, 4.5f, 0}, {1.4f, 6.8f, -0.5f}, 0.3f, 0.18f, 5);
    t.setMaterial(leaf);
    t.sphere({-0.7f, 7.2f, 0}, {4.2f, 2.8f, 4.2f}, 4, 9);
    t.setMaterial(leaf2);
    // Hanging skirts of the crown.
    t.cylinder({-0.7f, 6.6f, 0}, {-0.7f, 2.2f, 0}, 4.4f, 4.9f, 9, 20);
    m.node("plyTree_Willow", std::move(t));
    return m;
}

}  // namespace

void buildScenery(Out& out, std::vector<SheetItem>& sheet) {
    {
        const std::string res = "Meshes/Envs/Hills/Hill_01/Hill_01a";
        Image tex(64, 64, glm::vec4(pal::grass * 0.85f, 1));
        tex.noise(0.25f, 9, 31);
        out.texture(res, "Hill_01a_Grass.png", tex);
        Model m;
        MaterialDef mat;
        mat.name = "mtrl_Hill_01a (Instance)";
        // Must match the file name given to out.texture above.
        mat.textureFile = "Hill_01a_Grass.png";
        mat.textureName = "Hill_01a_Grass";
        int g = m.material(mat);
        Mesh h;
        h.setMaterial(g);
        h.setAutoUv(0.2f);
        const int n = 10;
        // Radius and height of each ring, from the foot to the summit. The last radius is 0, so
        // that whole ring falls on one point.
        const float rings[4][2] = {{5.1f, 0}, {3.9f, 1.3f}, {2.3f, 2.4f}, {0.0f, 3.0f}};
        auto pt = [&](int r, int i) {
            // Each ring is turned 0.31 radians from the one below, about half of the 0.628 step
            // between points, which staggers the facets. The wobble below varies the radius by up
            // to 8 percent.
            float a = 2 * kPi * float(i) / n + float(r) * 0.31f;
            float wob = 1 + 0.08f * std::sin(float(i) * 2.3f + float(r));
            return vec3(std::cos(a) * rings[r][0] * wob, rings[r][1],
                        std::sin(a) * rings[r][0] * wob);
        };
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < n; ++i) {
                vec3 in(0, -1, 0);
                h.triAway(pt(r, i), pt(r, i + 1), pt(r + 1, i + 1), in);
                // At r = 2 both upper points are the summit, so this second triangle would have no
                // area.
                if (r < 2) h.triAway(pt(r, i), pt(r + 1, i + 1), pt(r + 1, i), in);
            }
        m.node("plyHill_01a", std::move(h));
        out.model(res, m);
        auto t = trisOf(m);
        // The hill gets its look from a texture, which trisOf doesn't read, so the sheet copy is
        // coloured here.
        for (auto& x : t) x.color = pal::grass;
        sheet.push_back({"HILL", t});
    }
    struct TreeDef {
        const char* res;
        Model model;
        const char* label;
        float shadowWindow;  // shadow factor, in the tree's own units
        const char* shadow;
    };
    // The order matters: modelFactor is matched by index, and the far pictures below take trees[1]
    // and trees[2].
    TreeDef trees[3] = {
        {"IronHive/Trees/Palm", palm(), "TREE 1 palm", 0.15f,
         "Meshes/Envs/Trees/Tree_01/Shadow_Tree_01"},
        {"IronHive/Trees/Pine", pine(), "TREE 2 pine", 13,
         "Meshes/Envs/Trees/Tree_02/Shadow_Tree_02"},
        {"IronHive/Trees/Willow", willow(), "TREE 3 willow", 18,
         "Meshes/Envs/Trees/Tree_03/Shadow_Tree_03"},
    };
    // Own units to world units, used here for the sheet only. With the ratio of 2 the palm stands
    // 0.157 * 70, about 11, and the pine 25 * 0.6 = 15.
    const float modelFactor[3] = {35, 0.3f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        out.model(trees[i].res, trees[i].model);
        auto t = trisOf(trees[i].model);
        out.image(trees[i].shadow, treeShadow(t, trees[i].shadowWindow));
        // Shown at the area's scale ratio 2.
        sheet.push_back({trees[i].label, scaled(t, modelFactor[i] * 2)});
    }
    // Far pictures: the quad's world size and place divided by the tree's own scale (0.6 for
    // the pine, 1 for the willow at record scale 1).
    out.image(
        "Meshes/Envs/Trees/Tree_02/Sprite_Tree_02",
        treeSprite(trisOf(trees[1].model), {0, 11.27f}, {12.5f / 0.6f, 12.5f / 0.6f}, 128, 128));
    // The centre follows the crown, which sits at x = -0.7, and 130 by 100 keeps the 13 to 10
    // shape of the window.
    out.image("Meshes/Envs/Trees/Tree_03/Sprite_Tree_03",
              treeSprite(trisOf(trees[2].model), {-0.7f, 7}, {13, 10}, 130, 100));
    {
        // Lies in its own x-y plane (z up) and points along -y, which the advisor turns
        // (-90 degrees about x) to point forward.
        const std::string res = "Meshes/Advisors/AdvisorArrows/AdvisorArrow_01/AdvisorArrow_01a";
        Model m;
        int mat = m.material(plain("mtrl_Main (Instance)", glm::vec3(hex("#08FFD3"))));
        Mesh a;
        a.setMaterial(mat);
        // Shaft and tip share the edge y = -0.1, so the two slabs meet without a gap.
        std::vector<glm::vec2> shaft = {
            {-0.35f, 1.0f}, {0.35f, 1.0f}, {0.35f, -0.1f}, {-0.35f, -0.1f}};
        std::vector<glm::vec2> tip = {{-0.8f, -0.1f}, {0.8f, -0.1f}, {0, -1.1f}};
        // Makes a plate 0.24 thick from an outline: a fan from the mean of the corners for both
        // faces, and a quad for each edge. The fan needs a convex outline. The middle of the plate
        // serves as the inner point that the faces turn away from.
        auto slab = [&](const std::vector<glm::vec2>& o) {
            glm::vec2 c(0);
            for (auto& p : o) c += p;
            c /= float(o.size());
            vec3 in(c.x, c.y, 0);
            for (size_t i = 0; i < o.size(); ++i) {
                // The modulo joins the last corner back to the first, closing the rim.
                glm::vec2 u = o[i], v = o[(i + 1) % o.size()];
                a.triAway({c.x, c.y, 0.12f}, {u.x, u.y, 0.12f}, {v.x, v.y, 0.12f}, in);
                a.triAway({c.x, c.y, -0.12f}, {u.x, u.y, -0.12f}, {v.x, v.y, -0.12f}, in);
                a.quad({u.x, u.y, -0.12f}, {v.x, v.y, -0.12f}, {v.x, v.y, 0.12f}, {u.x, u.y, 0.12f},
                       in);
            }
        };
        slab(shaft);
        slab(tip);
        m.node("plyAdvisorArrow_01a", std::move(a));
        out.model(res, m);
        auto t = trisOf(m);
        // Turns the sheet copy only, after the model is written: the tip at y = -1.1 moves to z =
        // 1.1, so the arrow lies flat and points along +z.
        for (auto& x : t)
            for (auto& p : x.p) p = vec3(p.x, p.z, -p.y);
        sheet.push_back({"ADVISOR", t});
    }
}

}  // namespace ag
