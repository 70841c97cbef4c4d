// Roads and walls. Both are authored lying in their own x-y plane with z up, the way the
// builders turn them (-90 degrees about x) into the world.

#include <cmath>

#include "palette.h"
#include "unit_kit.h"
#include "world.h"

namespace ag {

namespace {

using glm::vec3;

// tex is given without an extension: textureName keeps it bare, while textureFile gets ".png".
// That file name has to equal the one the caller passes to out.texture, as "Road_01a_Asphalt" does
// with "Road_01a_Asphalt.png".
MaterialDef texMat(const std::string& name, const std::string& tex, glm::vec4 c = glm::vec4(1)) {
    MaterialDef m;
    m.name = name;
    m.color = c;
    m.textureFile = tex + ".png";
    m.textureName = tex;
    return m;
}

// Callers paint their markings after this returns, so the lines lie on top of the noise and stay
// evenly coloured.
Image asphalt(int w, int h, unsigned seed) {
    Image img(w, h, glm::vec4(pal::asphalt, 1));
    img.noise(0.12f, 5, seed);
    img.noise(0.05f, 1.5f, seed + 1);
    return img;
}

// A flat piece w wide (x) and l long (y), top facing +z, UV u across and v along.
Mesh flatPiece(int mat, float w, float l) {
    Mesh m;
    m.setMaterial(mat);
    // The piece is centred on the origin. The last argument is a point below it, the side the face
    // must turn away from.
    m.quad({-w / 2, -l / 2, 0}, {w / 2, -l / 2, 0}, {w / 2, l / 2, 0}, {-w / 2, l / 2, 0},
           {0, 0, -1});
    return m;
}

// World-space triangles of a z-up model for the pictures (turned upright).
std::vector<ColorTri> upright(const Model& model, const std::vector<std::string>& nodes,
                              glm::vec3 offset = glm::vec3(0)) {
    std::vector<ColorTri> out;
    for (const std::string& name : nodes) {
        int n = model.findNode(name);
        // An unknown name gives a negative index, so n has to be tested before it is used to read
        // the node. Such names, and nodes without a mesh, add nothing to the result.
        if (n < 0 || model.nodes()[size_t(n)].mesh < 0) continue;
        // Vertices are read in threes as separate triangles; the bound i + 2 also copes with an
        // empty list. Positions are used as stored, without the node's translation.
        for (const Primitive& p : model.meshes()[size_t(model.nodes()[size_t(n)].mesh)].prims())
            for (size_t i = 0; i + 2 < p.verts.size(); i += 3) {
                ColorTri t;
                for (int k = 0; k < 3; ++k) {
                    glm::vec3 v = p.verts[i + size_t(k)].pos;
                    // The -90 degree turn about x: old z becomes height and old y becomes -z, so a
                    // wall top at z = 1.27 ends at y = 1.27. The offset is added after the turn,
                    // in upright axes.
                    t.p[k] = glm::vec3(v.x, v.z, -v.y) + offset;
                }
                const MaterialDef& md = model.materials()[size_t(p.material)];
                t.color = glm::vec3(md.color);
                // A textured material's colour says nothing about its picture, so a mid grey
                // stands in until the caller repaints the triangles.
                if (!md.textureFile.empty()) t.color = glm::vec3(0.55f);
                out.push_back(t);
            }
    }
    return out;
}

}  // namespace

// Each block draws its picture, builds a model whose material names that picture, and writes both
// under the same resource path. Only the road, one wall and the wall corner also go to the sheet.
void buildRoadsAndWalls(Out& out, std::vector<SheetItem>& sheet) {
    {
        const std::string res = "Meshes/Envs/Roads/Roads/Road_01/Road_01a";
        Image tex = asphalt(64, 128, 11);
        // The edge lines mirror each other: 2 pixels of asphalt stay outside each one, since 64 -
        // 62 = 2.
        tex.rect(2, 0, 5, 128, glm::vec4(0.92f, 0.92f, 0.9f, 1));  // edge lines
        tex.rect(59, 0, 62, 128, glm::vec4(0.92f, 0.92f, 0.9f, 1));
        // Centred on x = 32. The dash takes 64 of the 128 rows and leaves 20 before and 44 after,
        // so on pieces laid end to end dash and gap are equally long.
        tex.rect(30.5f, 20, 33.5f, 84, glm::vec4(0.95f, 0.8f, 0.2f, 1));  // one dash per step
        out.texture(res, "Road_01a_Asphalt.png", tex);
        Model m;
        int mat = m.material(texMat("mtrl_Road_01a (Instance)", "Road_01a_Asphalt"));
        m.node("plyRoad_01a", flatPiece(mat, kRoadWidth, kRoadStep));
        out.model(res, m);
        auto t = upright(m, {"plyRoad_01a"});
        for (auto& x : t) x.color = pal::asphalt;
        sheet.push_back({"ROAD_01", t});
    }
    {
        const std::string res = "Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a";
        Image tex = asphalt(128, 64, 12);
        // Stripes are 8 pixels wide at a pitch of 16.5; the last one runs from 107 to 115, inside
        // the 128 pixel width.
        for (int i = 0; i < 7; ++i)
            tex.rect(8.0f + float(i) * 16.5f, 6, 16.0f + float(i) * 16.5f, 58,
                     glm::vec4(0.93f, 0.93f, 0.9f, 1));
        out.texture(res, "CrossWalk_01a_Stripes.png", tex);
        Model m;
        int mat = m.material(texMat("mtrl_CrossWalk_01a (Instance)", "CrossWalk_01a_Stripes"));
        // Half a step long with half the road's 64 of 128 rows, so the asphalt has the same pixel
        // density along the road on both pieces.
        m.node("plyCrossWalk_01a", flatPiece(mat, kRoadWidth, kRoadStep / 2));
        out.model(res, m);
    }
    {
        const std::string res = "Meshes/Envs/Roads/RoadCenters/RoadCenter_01/RoadCenter_01a";
        Image tex = asphalt(128, 128, 13);
        tex.ring(64, 64, 40, 3, glm::vec4(0.95f, 0.8f, 0.2f, 0.8f));
        out.texture(res, "RoadCenter_01a_Asphalt.png", tex);
        Model m;
        int mat = m.material(texMat("mtrl_RoadCenter_01a (Instance)", "RoadCenter_01a_Asphalt"));
        // Piece and picture are both square, which keeps the ring round.
        m.node("plyRoadCenter_01a", flatPiece(mat, kRoadWidth, kRoadWidth));
        out.model(res, m);
    }
    // Walls: concrete blocks, one picture repeat per 1.27 (the wall's height and thickness).
    Image blocks(64, 64, glm::vec4(pal::concrete, 1));
    blocks.noise(0.08f, 4, 21);
    // Two courses of 32 rows. The second is shifted by half a block, with joints at 16 and 48
    // instead of 0 and 32, and the pattern still repeats cleanly after 64 pixels.
    for (int r = 0; r < 2; ++r) {
        blocks.rect(0, float(r) * 32, 64, float(r) * 32 + 2, glm::vec4(0.45f, 0.44f, 0.42f, 1));
        float off = r ? 16 : 0;
        for (float x = off; x < 64; x += 32)
            blocks.rect(x, float(r) * 32, x + 2, float(r) * 32 + 32,
                        glm::vec4(0.45f, 0.44f, 0.42f, 1));
    }
    {
        const std::string res = "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_All";
        out.texture(res, "Wall_01a_Concrete.png", blocks);
        Model m;
        int mat = m.material(texMat("mtrl_MainA (Instance)", "Wall_01a_Concrete"));
        int cap = m.material(plain("mtrl_WallCap (Instance)", pal::concrete * 0.7f));
        // codes and widths run in parallel: entry i of one names the length given by entry i of
        // the other, so they must be changed together.
        const char* codes[5] = {"005", "010", "020", "040", "080"};
        const int widths[5] = {5, 10, 20, 40, 80};
        for (int i = 0; i < 5; ++i) {
            // The widths are multiples of 5, so the integer division is exact: 5 gives 6.35 and 80
            // gives 16 * 6.35 = 101.6. As 6.35 is five times 1.27, each length holds a whole
            // number of picture repeats.
            float len = float(widths[i] / 5) * 6.35f;
            Mesh w;
            w.setMaterial(mat);
            // Has to be set before the box it applies to; it is set back to 0 for the cap, whose
            // material has no picture.
            w.setAutoUv(1 / 1.27f);
            w.box({-len / 2, -0.635f, 0}, {len / 2, 0.635f, 1.17f});
            w.setAutoUv(0);
            w.setMaterial(cap);
            // The cap overhangs the faces by 0.025 on each side but not the ends, so walls placed
            // in line meet flush.
            w.box({-len / 2, -0.66f, 1.17f}, {len / 2, 0.66f, 1.27f});
            m.node(std::string("plyBody_w") + codes[i], std::move(w));
        }
        out.model(res, m);
        auto t = upright(m, {"plyBody_w010"});
        for (auto& x : t) x.color = pal::concrete;
        sheet.push_back({"WALL_01", t});
    }
    {
        const std::string res = "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a";
        out.texture(res, "Wall_01a_Concrete.png", blocks);
        Model m;
        int mat = m.material(texMat("mtrl_MainA (Instance)", "Wall_01a_Concrete"));
        int cap = m.material(plain("mtrl_WallCap (Instance)", pal::concrete * 0.7f));
        Mesh c;
        c.setMaterial(mat);
        c.setAutoUv(1 / 1.27f);
        // Wider than the wall and its cap (half width 0.725 against 0.635 and 0.66) and taller, so
        // wall ends that run into the post are hidden.
        c.box({-0.725f, -0.725f, 0}, {0.725f, 0.725f, 2.6f});
        c.setAutoUv(0);
        c.setMaterial(cap);
        c.box({-0.78f, -0.78f, 2.6f}, {0.78f, 0.78f, 2.8f});
        m.node("plyWallCorner_01a", std::move(c));
        out.model(res, m);
        auto t = upright(m, {"plyWallCorner_01a"});
        for (auto& x : t) x.color = pal::concrete;
        sheet.push_back({"WALL_CORNER_01", t});
    }
}

}  // namespace ag
