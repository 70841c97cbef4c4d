// Pictures of the world: ground tiles, sign and billboard faces, the car service's sign, flat
// shadows of the road furniture and walls, and the minimap pieces of roads and walls.

#include <cmath>

#include "palette.h"
#include "pictures.h"
#include "world.h"

namespace ag {

namespace {

using glm::vec2;
using glm::vec4;
constexpr float kPi = 3.14159265358979f;

vec4 c4(glm::vec3 c, float a = 1) {
    return vec4(c, a);
}

// The same cell and seed give the same value on every run, so generated tiles do not change
// between builds. The arithmetic is unsigned because its overflow wraps by definition. The low 16
// bits of the mix map to -1 for 0 and to 1 for 65535.
float hashf(int x, int y, unsigned seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f * 2 - 1;
}

// Value noise that repeats every `period` cells, so tiles join without seams.
float tileNoise(float x, float y, int period, unsigned seed) {
    // floor, unlike a plain cast, rounds negative coordinates down too, so fx and fy stay between
    // 0 and 1.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    // Easing makes the slope zero at cell borders, which hides the grid of the lattice.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto h = [&](int a, int b) {
        // % keeps the sign of its left side, so the period is added and the remainder taken again:
        // with period 8, -1 becomes 7 and 8 becomes 0. That wrap is what joins the right edge to
        // the left.
        return hashf(((a % period) + period) % period, ((b % period) + period) % period, seed);
    };
    float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    // Bilinear blend of the four corners, multiplied out: at fx = fy = 1 everything cancels except
    // d.
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// stain 0 is plain grass; a positive number adds an earth patch whose place, size and ragged edge
// depend on it.
Image ground(int stain) {
    const int n = 256;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // u and v stop just short of 1. Each noise call scales them by the same number it
            // passes as period; if those two differ, the tile no longer repeats cleanly.
            float u = float(x) / n, v = float(y) / n;
            float g =
                tileNoise(u * 8, v * 8, 8, 3) * 0.6f + tileNoise(u * 32, v * 32, 32, 4) * 0.4f;
            glm::vec3 c = pal::grass * (1 + 0.12f * g);
            if (stain > 0) {
                // A patch of bare earth in the middle of the tile, fading out before the edges
                // so that stained and plain tiles meet cleanly.
                float cx = 0.5f + 0.12f * float(stain - 2), cy = 0.5f - 0.08f * float(stain - 2);
                // The factor grows with the number, 3.0, 3.4 and 3.8, so later stains are smaller.
                float r = std::hypot(u - cx, v - cy) * (2.6f + 0.4f * float(stain));
                float edge = tileNoise(u * 6, v * 6, 6, 10 + unsigned(stain)) * 0.35f;
                // Full earth below r - edge = 0.57 and none from 0.9 on. For stain 2 without
                // noise, that is 0.17 and 0.26 of a tile from the centre.
                float m = std::clamp((0.9f - r + edge) * 3.0f, 0.0f, 1.0f);
                glm::vec3 dirt = glm::vec3(0.5f, 0.42f, 0.3f) * (1 + 0.15f * g);
                c = glm::mix(c, dirt, m);
            }
            img.at(x, y) = vec4(glm::clamp(c, 0.0f, 1.0f), 1);
        }
    return img;
}

Image softShadow(int w, int h, const std::function<void(Image&)>& draw) {
    Image img(w, h);
    draw(img);
    // Only the alpha that draw() left is kept, so callers may paint in any colour. Transparent
    // pixels get the dark tone as well, and the blur then softens alpha without bringing another
    // colour into the edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = vec4(0.02f, 0.03f, 0.05f, img.at(x, y).a);
    img.blur(3);
    img.multiplyAlpha(0.5f);
    return img;
}

Image speedSign(const Font& bold, const std::string& number) {
    Image img(256, 256);
    img.circle(128, 128, 124, vec4(1, 1, 1, 1));
    img.ring(128, 128, 104, 34, c4(pal::red));
    img.textFit(bold, number, 128, 128, 150, 110, vec4(0.05f, 0.05f, 0.05f, 1));
    return img;
}

Image aheadSign() {
    Image img(256, 256);
    img.circle(128, 128, 124, c4(glm::vec3(0.1f, 0.35f, 0.8f)));
    img.ring(128, 128, 116, 6, vec4(1, 1, 1, 1));
    img.polygon({{128, 40}, {192, 110}, {152, 110}, {152, 214}, {104, 214}, {104, 110}, {64, 110}},
                vec4(1, 1, 1, 1));
    return img;
}

// The energy match signs: a framed panel for the match's own 3D text (the countdown on the
// first sign, the announcement on the second), which the game writes in the player's language.
Image matchSign(bool second) {
    Image img(576, 240);
    img.rect(0, 0, 576, 240, c4(pal::uiDark), 24);
    // Each smaller rectangle covers the middle of the one before, leaving frames: this one shows
    // as a 10 pixel band and the fainter one further in as 3 pixels.
    img.rect(8, 8, 568, 232, c4(second ? pal::race1 : pal::energy), 18);
    img.rect(18, 18, 558, 222, c4(pal::uiDark), 12);
    img.rect(26, 26, 550, 214, c4(second ? pal::race1 : pal::energy, 0.25f), 8);
    img.rect(29, 29, 547, 211, c4(pal::uiDark), 6);
    return img;
}

Image billboard(const Out& out, bool turkish) {
    Image img(512, 358);
    img.gradientRect(0, 0, 512, 358, c4(glm::vec3(0.98f, 0.74f, 0.2f)),
                     c4(glm::vec3(0.9f, 0.45f, 0.1f)));
    img.rect(14, 14, 498, 344, c4(pal::uiDark, 0.12f), 16);
    // A hive mark on the left.
    std::vector<vec2> hexo;
    for (int i = 0; i < 6; ++i) {
        float a = kPi / 3 * float(i) + kPi / 6;
        hexo.push_back(vec2(110, 180) + vec2(std::cos(a), std::sin(a)) * 76.0f);
    }
    img.polygon(hexo, c4(pal::honeyDark));
    // Pulls the corners in from radius 76 to about 55, so the dark hexagon remains as a thick rim.
    for (auto& p : hexo) p = vec2(110, 180) + (p - vec2(110, 180)) * 0.72f;
    img.polygon(hexo, c4(pal::honey));
    img.circle(110, 180, 18, c4(pal::honeyDark));
    const char* l1 = turkish ? "KOVAN" : "HIVE";
    const char* l2 = turkish ? "İLERİDE" : "AHEAD";
    const char* l3 = turkish ? "Kovanı yok et!" : "Destroy the hive!";
    img.textFit(out.bold(), l1, 350, 100, 280, 92, c4(pal::uiDark));
    img.textFit(out.bold(), l2, 350, 190, 280, 72, c4(pal::uiDark));
    img.textFit(out.regular(), l3, 350, 275, 290, 38, vec4(1, 1, 1, 1));
    return img;
}

// The minimap piece of a road: a strip as wide as the road and as long as the stretched piece.
Image roadStrip(float lengthOverWidth, bool dashed, bool zebra) {
    // The width is fixed at 32 and the height follows the ratio, so 2 gives 64 rows. The floor of
    // 8 keeps very short pieces from ending up with no rows.
    int w = 32, h = std::max(8, int(std::lround(32 * lengthOverWidth)));
    Image img(w, h, vec4(0.75f, 0.77f, 0.8f, 1));
    img.rect(0, 0, 3, float(h), vec4(1, 1, 1, 1));
    img.rect(29, 0, 32, float(h), vec4(1, 1, 1, 1));
    if (dashed)
        for (float y = 4; y < float(h); y += 16)
            img.rect(15, y, 17, std::min(float(h), y + 8), vec4(1, 1, 1, 1));
    if (zebra)
        for (float x = 4; x < 30; x += 6) img.rect(x, 1, x + 3, float(h) - 1, vec4(1, 1, 1, 1));
    return img;
}

}  // namespace

Image carServiceFace(const Out& out, bool turkish) {
    Image img(512, 224);
    img.gradientRect(0, 0, 512, 224, c4(glm::vec3(0.06f, 0.22f, 0.38f)),
                     c4(glm::vec3(0.03f, 0.12f, 0.22f)));
    img.rect(10, 10, 502, 214, c4(pal::cyan, 0.25f), 14);
    img.rect(18, 18, 494, 206, c4(glm::vec3(0.04f, 0.16f, 0.28f)), 10);
    // A wrench in a ring.
    img.ring(104, 112, 66, 10, c4(pal::cyan));
    img.line({70, 146}, {130, 86}, 18, vec4(1, 1, 1, 1));
    img.circle(136, 80, 22, vec4(1, 1, 1, 1));
    // The jaw is painted in the inner panel's colour so that it looks cut out of the wrench head.
    // Change the two together.
    img.circle(146, 70, 10, c4(glm::vec3(0.04f, 0.16f, 0.28f)));
    img.textFit(out.bold(), turkish ? "OTO SERVİS" : "CAR SERVICE", 334, 92, 300, 64,
                vec4(1, 1, 1, 1));
    img.textFit(out.regular(), turkish ? "Hediye ve onarım" : "Gifts and repairs", 334, 160, 300,
                34, c4(pal::cyan));
    return img;
}

Image portalText(const Out& out) {
    Image img(256, 72);
    img.rect(0, 0, 256, 72, c4(glm::vec3(0.06f, 0.18f, 0.3f)), 10);
    img.textFit(out.bold(), "PORTAL", 128, 36, 220, 44, c4(pal::cyan));
    return img;
}

void buildWorldPictures(Out& out) {
    out.image("Images/Envs/Ground/Sector/Ground_01a_q70", ground(0));
    for (int s = 1; s <= 3; ++s)
        out.image("Images/Envs/Ground/Sector/Stain_0" + std::to_string(s) + "a_q70", ground(s));

    const std::string signs = "Meshes/Envs/Roads/RoadSigns/RoadSign_01/";
    // Kept in a variable because the picture is written twice, as an image and as a model texture.
    Image s01a = speedSign(out.bold(), "30"), s01b = aheadSign();
    out.image(signs + "RoadSignText_01a", s01a);
    out.image(signs + "RoadSignText_01b", s01b);
    out.image(signs + "RoadSignText_02a", matchSign(false));
    out.image(signs + "RoadSignText_02b", matchSign(true));
    // This resolves to the same .png that image() wrote for RoadSignText_01a, since a texture
    // lands in its model's folder. Both calls must therefore pass the same picture. The English
    // billboard below follows the same pattern.
    out.texture(signs + "RoadSign_01a", "RoadSignText_01a.png", s01a);
    const std::string bb = "Meshes/Envs/Roads/BillBoards/BillBoard_01/";
    out.image(bb + "BillBoardTexture_01a_EN", billboard(out, false));
    out.image(bb + "BillBoardTexture_01a_TR", billboard(out, true));
    out.texture(bb + "BillBoard_01a", "BillBoardTexture_01a_EN.png", billboard(out, false));

    // Flat shadows of the road furniture and walls: each picture fills its shadow square.
    out.image(signs + "RoadSign_01a_Shadow_01",
              softShadow(64, 64, [](Image& i) { i.circle(32, 32, 20, vec4(1)); }));
    out.image("Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a_Shadow_01",
              softShadow(64, 64, [](Image& i) {
                  i.rect(28, 8, 36, 56, vec4(1), 3);
                  i.rect(22, 6, 42, 20, vec4(1), 4);
              }));
    out.image(bb + "BillBoard_01a_Shadow_01",
              softShadow(128, 108, [](Image& i) { i.rect(14, 46, 114, 62, vec4(1), 4); }));
    // A wall's square is 10.2 long per 6.35 of wall and 14.5 deep per 1.27 of thickness.
    out.image("Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_Shadow_01",
              softShadow(256, 64, [](Image& i) {
                  // 0.62 is 6.35 / 10.2, the wall's share of its square's length, so the bar spans
                  // about 49 to 207 of the 256 columns. It reaches a little further down than up.
                  i.rect(128 - 128 * 0.62f, 32 - 64 * 0.09f, 128 + 128 * 0.62f, 32 + 64 * 0.12f,
                         vec4(1), 2);
              }));
    out.image("Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_Shadow_01",
              softShadow(64, 64, [](Image& i) { i.rect(20, 20, 44, 46, vec4(1), 3); }));

    // Minimap pieces; the road builders ask for the piece's scale as a whole number.
    for (int s = 1; s <= 12; ++s) {
        std::string x = std::to_string(s);
        out.image("Meshes/Envs/Roads/Roads/Road_01/Road_Road_01a_MiniMapItem_x" + x,
                  roadStrip(float(s) * kRoadStep / kRoadWidth, true, false));
        // A crosswalk piece counts in half road steps, so at the same number its strip has half
        // the ratio of the road's.
        out.image("Meshes/Envs/Roads/CrossWalks/CrossWalk_01/Road_CrossWalk_01a_MiniMapItem_x" + x,
                  roadStrip(float(s) * kRoadStep / 2 / kRoadWidth, false, true));
        // A centre piece is s road widths long, making x1 a 32 by 32 square, and it has no centre
        // markings.
        out.image("Meshes/Envs/Roads/RoadCenters/RoadCenter_01/Road_Center_01a_MiniMapItem_x" + x,
                  roadStrip(float(s), false, false));
    }
    Image wall(128, 26, vec4(0.9f, 0.88f, 0.84f, 1));
    // The dark edges follow the long sides only and leave the ends open, so wall pieces can join;
    // the corner below has its rim all round.
    wall.rect(0, 0, 128, 3, c4(pal::concrete * 0.6f));
    wall.rect(0, 23, 128, 26, c4(pal::concrete * 0.6f));
    out.image("Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_MinimapItem_x05", wall);
    Image corner(32, 32, c4(pal::concrete * 0.6f));
    corner.rect(4, 4, 28, 28, vec4(0.9f, 0.88f, 0.84f, 1));
    out.image("Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_MinimapItem", corner);
}

}  // namespace ag
