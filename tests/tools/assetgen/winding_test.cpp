// The generated models are drawn with back faces culled: every closed piece winds its faces
// outward (counter-clockwise seen from outside: a positive signed volume), and every open piece
// is either double-sided or seen from its front only, as the table below says and why.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "asset_files.h"

namespace {

// The open pieces drawn from one side: nothing the player can see looks at their back.
struct FrontOnly {
    const char* resource;
    const char* node;
    glm::vec3 faces;  // the way every face of the piece turns, in the node's frame; 0: any
    const char* why;
};
const char* const kRoadPiece =
    "a road piece, z up before the builder stands it up: seen from above";
const char* const kMuzzle =
    "the muzzle plate just before the pod's closed front, which hides its back";
const char* const kCar = "Meshes/Units/Units/Vehicles/Cars/Car_01/";
const FrontOnly kFrontOnly[] = {
    {"Meshes/Envs/Roads/Roads/Road_01/Road_01a", "plyRoad_01a", {0, 0, 1}, kRoadPiece},
    {"Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a",
     "plyCrossWalk_01a",
     {0, 0, 1},
     kRoadPiece},
    {"Meshes/Envs/Roads/RoadCenters/RoadCenter_01/RoadCenter_01a",
     "plyRoadCenter_01a",
     {0, 0, 1},
     kRoadPiece},
    {"Meshes/Envs/Hills/Hill_01/Hill_01a",
     "plyHill_01a",
     {0, 0, 0},
     "a dome whose open base lies on the ground"},
    {"Turret02_b", "Cylinder235", {0, 0, 0}, kMuzzle},
    {"Turret03_a", "Cylinder01", {0, 0, 0}, kMuzzle},
};

// The row's resource path (the car's turrets are named within the car's folder).
std::string resourceOf(const FrontOnly& f) {
    const std::string r = f.resource;
    return r.find('/') == std::string::npos ? kCar + r : r;
}

const FrontOnly* frontOnly(const std::string& res, const std::string& node) {
    for (const FrontOnly& f : kFrontOnly)
        if (res == resourceOf(f) && node == f.node) return &f;
    return nullptr;
}

// One connected piece of a node's mesh: its triangles, whether every edge is shared by a
// triangle running it the other way, and its signed volume.
struct Piece {
    std::vector<size_t> triangles;
    bool closed = true;
    double volume = 0;
};

std::vector<Piece> pieces(const ihtest::NodeData& n) {
    const size_t tris = n.positions.size() / 3;
    // Corners that lie within a hair of each other are one corner.
    ihtest::Box box;
    for (const glm::vec3& p : n.positions) box.add(p);
    const float tol = 1e-5f * std::max({box.size().x, box.size().y, box.size().z, 1e-6f});
    std::vector<size_t> byX(n.positions.size()), id(n.positions.size());
    std::iota(byX.begin(), byX.end(), size_t(0));
    std::sort(byX.begin(), byX.end(),
              [&](size_t a, size_t b) { return n.positions[a].x < n.positions[b].x; });
    for (size_t i = 0; i < byX.size(); ++i) {
        id[byX[i]] = byX[i];
        for (size_t j = i; j-- > 0 && n.positions[byX[i]].x - n.positions[byX[j]].x <= tol;)
            if (glm::all(glm::lessThanEqual(glm::abs(n.positions[byX[i]] - n.positions[byX[j]]),
                                            glm::vec3(tol)))) {
                id[byX[i]] = id[byX[j]];
                break;
            }
    }
    // Triangles that share a corner belong to one piece.
    std::vector<size_t> root(tris);
    std::iota(root.begin(), root.end(), size_t(0));
    auto find = [&](size_t t) {
        while (root[t] != t) t = root[t] = root[root[t]];
        return t;
    };
    std::map<size_t, size_t> cornerTriangle;
    for (size_t t = 0; t < tris; ++t)
        for (size_t k = 0; k < 3; ++k) {
            auto [it, fresh] = cornerTriangle.emplace(id[t * 3 + k], t);
            if (!fresh) root[find(t)] = find(it->second);
        }
    std::map<size_t, Piece> byRoot;
    std::map<size_t, std::map<std::pair<size_t, size_t>, int>> edges;
    for (size_t t = 0; t < tris; ++t) {
        Piece& p = byRoot[find(t)];
        p.triangles.push_back(t);
        const glm::dvec3 a = n.positions[t * 3], b = n.positions[t * 3 + 1],
                         c = n.positions[t * 3 + 2];
        p.volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        for (size_t k = 0; k < 3; ++k) ++edges[find(t)][{id[t * 3 + k], id[t * 3 + (k + 1) % 3]}];
    }
    std::vector<Piece> out;
    for (auto& [r, p] : byRoot) {
        for (const auto& [e, count] : edges[r]) {
            auto back = edges[r].find({e.second, e.first});
            if (back == edges[r].end() || back->second != count) p.closed = false;
        }
        out.push_back(std::move(p));
    }
    return out;
}

TEST(AssetWinding, ClosedPiecesWindOutwardAndOpenOnesAreDoubleSidedOrSeenFromTheFront) {
    int models = 0;
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& [kind, res] : ihtest::listed()) {
        if (kind != "mesh") continue;
        const ihtest::GltfFile f = ihtest::loadGltf(res);
        ASSERT_TRUE(f.ok) << res << ": " << f.error;
        ++models;
        for (const auto& [name, node] : f.nodes)
            for (const Piece& p : pieces(node)) {
                const bool bothSides = std::all_of(p.triangles.begin(), p.triangles.end(),
                                                   [&](size_t t) { return node.doubleSided[t]; });
                if (bothSides) continue;
                if (p.closed) {
                    EXPECT_GT(p.volume, 0.0) << res << " " << name << ": winds inward";
                    continue;
                }
                const FrontOnly* front = frontOnly(res, name);
                EXPECT_TRUE(front)
                    << res << " " << name << ": an open piece drawn from one side only";
                if (!front) continue;
                used.insert({res, name});
                if (front->faces == glm::vec3(0.0f)) continue;
                for (size_t t : p.triangles) {
                    const glm::vec3* v = &node.positions[t * 3];
                    EXPECT_GT(glm::dot(glm::cross(v[1] - v[0], v[2] - v[0]), front->faces), 0.0f)
                        << res << " " << name << ": a face turned away from its front";
                }
            }
    }
    EXPECT_GT(models, 30);
    for (const FrontOnly& f : kFrontOnly)
        EXPECT_TRUE(used.count({resourceOf(f), f.node}))
            << resourceOf(f) << " " << f.node << ": no longer an open piece";
}

}  // namespace
