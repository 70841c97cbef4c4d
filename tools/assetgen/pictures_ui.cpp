// Interface pictures. Backgrounds are light so that the interface can tint them with its image
// colours (except the two button backs it leaves white under white labels); icons are drawn in
// their own colours.

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "pictures.h"

namespace ag {

namespace {

using glm::vec2;
using glm::vec4;
constexpr float kPi = 3.14159265358979f;

// Adds an alpha to a palette colour, since the palette holds RGB while the drawing calls take
// RGBA.
vec4 c4(glm::vec3 c, float a = 1) {
    return vec4(c, a);
}

// The fill runs from `top` to `bottom`; `edge` colours the border drawn over it.
struct BackColours {
    vec4 top, bottom, edge;
};
// Light, for panels the interface tints with its image colours.
const BackColours kLightBack{vec4(1, 1, 1, 1), vec4(0.82f, 0.84f, 0.88f, 1),
                             vec4(0.6f, 0.64f, 0.7f, 1)};
// Coloured, for the buttons the interface leaves white and labels in white.
const BackColours kGreenBack{vec4(0.16f, 0.58f, 0.30f, 1), vec4(0.08f, 0.42f, 0.20f, 1),
                             vec4(0.04f, 0.26f, 0.12f, 1)};

// A glossy panel with a soft border.
Image back(int w, int h, float radius, float edge, const BackColours& col = kLightBack) {
    // Painted from back to front: the fill, a white gloss fading out at half height, then the
    // border. The gloss is inset by `edge`, and its corner radius shrinks by the same amount so
    // that both curves stay concentric.
    Image img(w, h);
    img.gradientRect(0, 0, float(w), float(h), col.top, col.bottom, radius);
    img.gradientRect(edge, edge, float(w) - edge, float(h) * 0.5f, vec4(1, 1, 1, 0.35f),
                     vec4(1, 1, 1, 0.0f), radius - edge);
    img.shape(
        [&](float x, float y) {
            // Distances past the straight core of the panel, the part left when the corner radius
            // is taken off each side. Folding with fabs lets one corner stand for all four.
            float qx = std::fabs(x - w / 2.0f) - (w / 2.0f - radius),
                  qy = std::fabs(y - h / 2.0f) - (h / 2.0f - radius);
            // Signed distance to the rounded outline, negative inside. For back(256, 80, 18, 3) at
            // (1, 40), qx is 17 and qy is -22, so d = 17 - 18 = -1.
            float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                      std::min(std::max(qx, qy), 0.0f) - radius;
            // Keeps the band from -edge to 0, so the border lies wholly inside the outline and is
            // not cut off by the picture's rim. In the same example d = -1 gives 0.5 - 1.5 = -1,
            // which is painted; d = -10 gives 7, which is not.
            return std::fabs(d + edge / 2) - edge / 2;
        },
        col.edge);
    return img;
}

// Alternates between outer radius r0 and inner radius r1 over 2n corners. As y grows downwards,
// the default rotation puts the first tip straight up: centre (64, 66) with r0 = 44 starts at (64,
// 22).
std::vector<vec2> star(vec2 c, float r0, float r1, int n, float rot = -kPi / 2) {
    std::vector<vec2> p;
    for (int i = 0; i < 2 * n; ++i) {
        float a = rot + kPi * float(i) / float(n);
        float r = i % 2 ? r1 : r0;
        p.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
    }
    return p;
}

// `s` is half the height: the bolt reaches s above and below c, but only 0.55 s to each side. The
// outline is concave, so it depends on a polygon fill that copes with that.
void bolt(Image& img, vec2 c, float s, vec4 col) {
    img.polygon({{c.x + s * 0.15f, c.y - s},
                 {c.x - s * 0.55f, c.y + s * 0.15f},
                 {c.x - s * 0.05f, c.y + s * 0.15f},
                 {c.x - s * 0.2f, c.y + s},
                 {c.x + s * 0.55f, c.y - s * 0.2f},
                 {c.x + s * 0.05f, c.y - s * 0.2f}},
                col);
}

// Draws the handle from lower left to upper right, then the head over its end. The notch must come
// last or the head would cover it.
void wrench(Image& img, vec2 c, float s, vec4 col) {
    img.line(c + vec2(-s * 0.6f, s * 0.6f), c + vec2(s * 0.35f, -s * 0.35f), s * 0.28f, col);
    img.circle(c.x + s * 0.45f, c.y - s * 0.45f, s * 0.38f, col);
    // The jaw: a notch in a darker tone (the picture's background is transparent).
    img.circle(c.x + s * 0.6f, c.y - s * 0.6f, s * 0.16f, vec4(glm::vec3(col) * 0.35f, col.a));
}

void shield(Image& img, vec2 c, float s, vec4 col) {
    img.polygon({{c.x - s * 0.8f, c.y - s * 0.75f},
                 {c.x, c.y - s},
                 {c.x + s * 0.8f, c.y - s * 0.75f},
                 {c.x + s * 0.7f, c.y + s * 0.15f},
                 {c.x, c.y + s},
                 {c.x - s * 0.7f, c.y + s * 0.15f}},
                col);
    // A translucent white patch over the left half only, ending at the centre line, makes the
    // shield look folded.
    img.polygon({{c.x - s * 0.5f, c.y - s * 0.55f},
                 {c.x, c.y - s * 0.72f},
                 {c.x, c.y + s * 0.7f},
                 {c.x - s * 0.45f, c.y + s * 0.08f}},
                vec4(1, 1, 1, 0.3f));
}

Image icon(int n) {
    return Image(n, n);
}

// `s` is half the length of a bar but `w` its full thickness: s = 28 and w = 16 around (64, 64)
// give an upright bar from (56, 36) to (72, 92). The bars overlap in the middle, so a translucent
// colour would come out denser there.
void cross(Image& img, vec2 c, float s, float w, vec4 col) {
    img.rect(c.x - w / 2, c.y - s, c.x + w / 2, c.y + s, col, w * 0.2f);
    img.rect(c.x - s, c.y - w / 2, c.x + s, c.y + w / 2, col, w * 0.2f);
}

// Flies from tail `a` to nose `b`, and `w` is half the body's width. The two points must differ,
// because a zero vector cannot be normalized.
void missile(Image& img, vec2 a, vec2 b, float w, vec4 body, vec4 tip) {
    vec2 d = glm::normalize(b - a), n(-d.y, d.x);
    // The body takes 72% of the length and the nose cone the rest: from (24, 104) to (104, 24) the
    // cone starts at (81.6, 46.4).
    vec2 m = a + (b - a) * 0.72f;
    img.polygon({a + n * w, m + n * w, m - n * w, a - n * w}, body);
    img.polygon({m + n * w, b, m - n * w}, tip);
    // The fins stand on the body's sides, run 2 w forward from the tail and sweep back w behind
    // it. They reach 2.4 w from the axis, so the picture needs more room around the tail than the
    // body alone takes.
    img.polygon({a + n * w, a + n * w * 2.4f - d * w, a + d * w * 2.0f + n * w}, tip);
    img.polygon({a - n * w, a - n * w * 2.4f - d * w, a + d * w * 2.0f - n * w}, tip);
}

// `res` is the name under which the resource is recorded and looked up. If it is changed here
// while the path list still has the old one, main() reports it as not generated and returns 1.
void save(Out& out, const std::string& res, Image img) {
    out.image(res, img);
}

}  // namespace

Image raceEmblem(int race) {
    // Any value other than 1 gets the second race's colour, and below also its star.
    glm::vec3 rc = race == 1 ? pal::race1 : pal::race2;
    Image img(128, 128, vec4(rc * 0.55f, 1));
    img.gradientRect(0, 0, 128, 128, c4(rc * 0.9f), c4(rc * 0.45f));
    if (race == 1) {
        // The hive: a hexagon with a sting.
        std::vector<vec2> hexo;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts one corner straight down, at (64, 100), where the sting
            // joins.
            float a = kPi / 3 * float(i) + kPi / 6;
            hexo.push_back(vec2(64, 60) + vec2(std::cos(a), std::sin(a)) * 40.0f);
        }
        img.polygon(hexo, vec4(1, 0.86f, 0.3f, 1));
        // The base at y = 92 lies inside the hexagon, which is still about 14 wide to each side
        // there, so no gap shows between the two shapes.
        img.polygon({{52, 92}, {76, 92}, {64, 118}}, vec4(1, 0.86f, 0.3f, 1));
        img.circle(64, 60, 14, c4(rc * 0.5f));
    } else {
        img.polygon(star({64, 66}, 44, 18, 5), vec4(1, 1, 1, 1));
    }
    // The rim is drawn after either emblem so that it stays on top.
    img.ring(64, 64, 58, 6, vec4(1, 1, 1, 0.85f));
    return img;
}

// Every mark starts with a nearly opaque white shape and puts a smaller coloured one on it; the
// white left around it separates the mark from the map behind. `capsule` matters for "energy"
// only, and an unknown kind ends up as a gift.
Image buildingMark(const std::string& kind, int race, bool capsule) {
    glm::vec3 rc = race == 1 ? pal::race1 : pal::race2;
    Image img(64, 64);
    if (kind == "hive") {
        std::vector<vec2> hexo;
        for (int i = 0; i < 6; ++i) {
            float a = kPi / 3 * float(i);
            hexo.push_back(vec2(32, 32) + vec2(std::cos(a), std::sin(a)) * 27.0f);
        }
        img.polygon(hexo, vec4(1, 1, 1, 0.95f));
        // Shrinks the outline towards the centre to reuse it for the fill: corners move from 27 to
        // 21.6 away, which leaves the white border.
        for (auto& p : hexo) p = vec2(32) + (p - vec2(32)) * 0.8f;
        img.polygon(hexo, c4(rc));
        img.circle(32, 32, 7, c4(pal::honey));
    } else if (kind == "energy") {
        img.circle(32, 32, 27, vec4(1, 1, 1, 0.95f));
        // A capsule swaps the colours of disc and bolt and gets an extra ring, so it can be told
        // from an energy building of the same race.
        img.circle(32, 32, 23, c4(capsule ? pal::energy : rc));
        bolt(img, {32, 32}, 17, capsule ? c4(rc) : c4(pal::energy));
        if (capsule) img.ring(32, 32, 29, 4, c4(pal::energy));
    } else if (kind == "service") {
        img.rect(6, 6, 58, 58, vec4(1, 1, 1, 0.95f), 10);
        // A car service helps whoever drives up: green, not the enemy's red.
        img.rect(10, 10, 54, 54, c4(pal::help), 8);
        wrench(img, {32, 32}, 17, vec4(1, 1, 1, 1));
    } else if (kind == "portal") {
        img.ring(32, 32, 22, 10, vec4(1, 1, 1, 0.95f));
        // The same ring again but thinner, so that white remains visible beside the colour.
        img.ring(32, 32, 22, 6, c4(rc));
        img.circle(32, 32, 11, c4(pal::cyan, 0.9f));
    } else {  // gift
        img.rect(10, 16, 54, 56, vec4(1, 1, 1, 0.95f), 4);
        img.rect(14, 20, 50, 52, c4(rc), 3);
        img.rect(29, 16, 35, 56, c4(pal::accent));
        img.circle(25, 13, 7, c4(pal::accent));
        img.circle(39, 13, 7, c4(pal::accent));
    }
    return img;
}

Image giftFace(int kind) {
    Image img(128, 128);
    img.gradientRect(0, 0, 128, 128, c4(glm::vec3(0.3f, 0.78f, 0.42f)),
                     c4(glm::vec3(0.16f, 0.55f, 0.3f)));
    img.rect(4, 4, 124, 124, vec4(1, 1, 1, 0.15f), 10);
    if (kind == 0) {
        img.circle(64, 64, 40, vec4(1, 1, 1, 0.95f));
        cross(img, {64, 64}, 28, 16, c4(pal::red));
    } else {
        img.circle(64, 64, 42, c4(pal::uiDark, 0.9f));
        // Kind 1 is told from the other ammunition by a thicker missile and the player's blue on
        // its tip.
        missile(img, {38, 92}, {92, 36}, kind == 1 ? 9.0f : 7.0f, vec4(0.95f, 0.95f, 0.95f, 1),
                kind == 1 ? c4(pal::race2) : c4(pal::accent));
    }
    return img;
}

Image energyGlow() {
    Image img(32, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 32; ++x) {
            // Offset of the pixel's centre from the middle column, from about -0.48 to 0.48, which
            // keeps the glow symmetric.
            float u = (float(x) + 0.5f) / 32 - 0.5f;
            // Brightness swings between 0.5 and 1 in four whole waves of 32 rows each, so the
            // bottom row leads on to the top one when the picture repeats vertically.
            float stripe = 0.75f + 0.25f * std::sin(float(y) / 128 * kPi * 8);
            // 1 in the middle, falling to 0 at about 0.45 from it. The outermost columns thus have
            // no core and keep an alpha of 0.55, while the middle is close to opaque.
            float core = 1 - std::min(1.0f, std::fabs(u) * 2.2f);
            glm::vec3 c = glm::mix(pal::energy, glm::vec3(1, 1, 0.85f), core) * stripe;
            img.at(x, y) = vec4(glm::min(c, glm::vec3(1)), 0.55f + 0.45f * core);
        }
    return img;
}

// Each block paints its own pictures and needs nothing from the others; within a picture, later
// calls cover earlier ones.
void buildInterfacePictures(Out& out) {
    const Font& bold = out.bold();
    {  // The red edge shown when the player's car is hit: clear in the middle, red at the rim.
        Image e(256, 144);
        for (int y = 0; y < e.height(); ++y)
            for (int x = 0; x < e.width(); ++x) {
                // Both axes are scaled to -1..1, so the clear middle follows the picture's wide
                // format instead of being a circle.
                const float u = (float(x) + 0.5f) / float(e.width()) * 2 - 1;
                const float v = (float(y) + 0.5f) / float(e.height()) * 2 - 1;
                // A blend of box and circle distance: it is about 1 at the middle of each side and
                // grows to 1.17 in the corners, which rounds off the clear area.
                const float r =
                    std::max(std::fabs(u), std::fabs(v)) * 0.6f + std::sqrt(u * u + v * v) * 0.4f;
                // Nothing shows below r = 0.62. Squaring makes the start soft: r = 0.81 gives a =
                // 0.5 and an alpha of 0.225.
                const float a = std::clamp((r - 0.62f) / 0.38f, 0.0f, 1.0f);
                e.at(x, y) = vec4(0.85f, 0.05f, 0.02f, a * a * 0.9f);
            }
        save(out, "Images/Ui/Effects/HitEdge_01", e);
    }
    {  // Helm.
        Image b(256, 256);
        b.circle(128, 128, 122, vec4(0.05f, 0.08f, 0.12f, 0.45f));
        b.ring(128, 128, 118, 6, c4(pal::uiEdge, 0.8f));
        for (int i = 0; i < 16; ++i) {
            float a = 2 * kPi * float(i) / 16;
            vec2 d(std::cos(a), std::sin(a));
            // Sixteen ticks, 22.5 degrees apart; i % 4 is 0 at the four main directions, which get
            // the longer tick.
            b.line(vec2(128) + d * 98.0f, vec2(128) + d * (i % 4 ? 106.0f : 112.0f), 3,
                   c4(pal::uiEdge, 0.6f));
        }
        save(out, "Images/Ui/Helms/Helm/Helm_Back01", b);
        Image a(256, 256);
        for (int i = 0; i < 4; ++i) {
            float ang = kPi / 2 * float(i);
            // `n` is `d` turned by a quarter, so the base of the arrow lies square to its
            // direction.
            vec2 d(std::cos(ang), std::sin(ang)), n(-d.y, d.x);
            vec2 tip = vec2(128) + d * 120.0f, base = vec2(128) + d * 82.0f;
            a.polygon({tip, base + n * 28.0f, base - n * 28.0f}, vec4(1, 1, 1, 0.85f));
        }
        save(out, "Images/Ui/Helms/Helm/Helm_Arrows01", a);
        Image ball(128, 128);
        ball.circle(64, 64, 60, c4(pal::uiEdge * 0.7f));
        ball.circle(64, 64, 54, c4(pal::uiEdge));
        // The highlight sits up and to the left but stays within the lighter disc, leaving the
        // darker rim untouched.
        ball.circle(50, 46, 22, vec4(1, 1, 1, 0.45f));
        save(out, "Images/Ui/Helms/Helm/Helm_Ball01", ball);
    }
    // The match starter's and the match notifier's buttons: white labels on an untinted back.
    save(out, "Images/Ui/Backs/Back_01a", back(256, 80, 18, 3, kGreenBack));
    save(out, "Images/Ui/Backs/Back_01b", back(220, 80, 30, 3, kGreenBack));
    // These two keep the default light colours, because the interface tints them.
    save(out, "Images/Ui/Backs/Back_02b", back(220, 90, 14, 4));
    save(out, "Images/Ui/Backs/Back_03a", back(200, 70, 12, 2));
    {
        Image c(256, 256);
        c.circle(128, 128, 124, vec4(1, 1, 1, 1));
        c.ring(128, 128, 120, 6, vec4(1, 1, 1, 1));
        save(out, "Images/Ui/Backs/Back_Circle_01a", c);
    }
    {  // Fire buttons.
        Image b(200, 200);
        b.circle(100, 100, 96, vec4(0.05f, 0.08f, 0.12f, 0.55f));
        b.ring(100, 100, 90, 8, c4(pal::uiEdge, 0.9f));
        b.ring(100, 100, 76, 2, c4(pal::uiEdge, 0.5f));
        save(out, "Images/Ui/PlayerConsole/FireButton/FireButton_Back", b);
        Image c(100, 100);
        c.circle(50, 50, 46, c4(pal::uiDark, 0.9f));
        c.ring(50, 50, 44, 4, c4(pal::accent));
        save(out, "Images/Ui/PlayerConsole/FireButton/FireButton_BackCount", c);
        // The console lays the laser's icon across its button, turned a quarter and stretched
        // (1.85 wide, 3.4 high): the beam fills only the middle of the picture, drawn thin.
        Image l = icon(128);
        // A wide translucent stroke for the glow, then a thin bright one on the same line for the
        // beam.
        l.line({38, 86}, {90, 42}, 10, vec4(0.25f, 0.6f, 1.0f, 0.45f));
        l.line({38, 86}, {90, 42}, 5, vec4(0.7f, 0.9f, 1.0f, 1));
        save(out, "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_01", l);
        Image m1 = icon(128);
        missile(m1, {24, 104}, {104, 24}, 10, vec4(0.95f, 0.95f, 0.95f, 1), c4(pal::red));
        save(out, "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_02", m1);
        Image m2 = icon(128);
        missile(m2, {18, 92}, {92, 18}, 8, vec4(0.95f, 0.95f, 0.95f, 1), c4(pal::accent));
        // The second missile is the first moved by (20, 20), at right angles to its flight. Their
        // axes are about 28 apart and each body is 16 wide, so the two bodies stay separate.
        missile(m2, {38, 112}, {112, 38}, 8, vec4(0.95f, 0.95f, 0.95f, 1), c4(pal::accent));
        save(out, "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_03", m2);
    }
    {  // Unit card bar back.
        Image p(164, 50);
        p.rect(0, 0, 164, 50, vec4(0.1f, 0.12f, 0.16f, 0.85f), 10);
        // A faint inner panel, 3 in from each side, lightens the middle and leaves a darker frame.
        p.rect(3, 3, 161, 47, vec4(1, 1, 1, 0.12f), 8);
        save(out, "Images/Ui/UnitInfo/Concept/Percent_Back01", p);
    }
    {  // Fight result: shown 250 x 330 with the dialog's header over its top fifth and the
       // result line over its lower third, so the emblem keeps to the band between them.
        Image w(250, 330);
        w.circle(125, 150, 80, c4(glm::vec3(0.0f, 0.75f, 0.25f)));
        // A five-pointed star reaches further up than down, so its centre is set 4 below the
        // disc's: it spans y = 92 to about 204 around the disc's 150.
        w.polygon(star({125, 154}, 62, 26, 5), vec4(1, 0.88f, 0.25f, 1));
        w.ring(125, 150, 80, 6, vec4(1, 1, 1, 0.9f));
        save(out, "Images/Ui/Fight/FightResult_IconWin_Colored_02", w);
        Image l(250, 330);
        l.circle(125, 150, 80, c4(glm::vec3(0.85f, 0.45f, 0.25f)));
        l.line({91, 116}, {159, 184}, 21, vec4(1, 1, 1, 1));
        l.line({159, 116}, {91, 184}, 21, vec4(1, 1, 1, 1));
        l.ring(125, 150, 80, 6, vec4(1, 1, 1, 0.9f));
        save(out, "Images/Ui/Fight/FightResult_IconLost_Colored_02", l);
    }
    // The race number goes into the resource names as well as the picture, so the names have to
    // keep the form "0" plus digit.
    for (int race = 1; race <= 2; ++race) {
        glm::vec3 rc = race == 1 ? pal::race1 : pal::race2;
        Image c(128, 128);
        c.circle(64, 64, 60, vec4(1, 1, 1, 0.95f));
        c.circle(64, 64, 52, c4(rc));
        // The digit is drawn with the font from FONT_DIR, so other font files change these bytes.
        c.textFit(bold, std::to_string(race), 64, 64, 80, 64, vec4(1, 1, 1, 1));
        save(out, "Images/Ui/Races/Circles/Race_Circle_Race0" + std::to_string(race), c);
        Image d(64, 64);
        d.circle(32, 32, 26, vec4(1, 1, 1, 0.95f));
        d.circle(32, 32, 21, c4(rc));
        save(out, "Images/Ui/MiniMap/Icons/Default_MiniMapItem_Race_0" + std::to_string(race), d);
        save(out, "Images/Symbols/BackGrounds/Sym_Background_Race_0" + std::to_string(race),
             raceEmblem(race));
    }
    {  // Price icons: coin, crystal, energy cell.
        Image a = icon(128);
        a.circle(64, 64, 56, c4(glm::vec3(0.75f, 0.55f, 0.1f)));
        a.circle(64, 64, 48, c4(glm::vec3(1.0f, 0.8f, 0.25f)));
        a.textFit(bold, "$", 64, 64, 70, 70, c4(glm::vec3(0.7f, 0.5f, 0.1f)));
        save(out, "Images/Ui/PriceIcons/Icons/PriceIcon_01", a);
        Image b = icon(128);
        b.polygon({{64, 8}, {112, 50}, {64, 120}, {16, 50}}, c4(glm::vec3(0.3f, 0.8f, 1.0f)));
        // Two translucent facets over the crystal's body, light at the upper right and dark at the
        // lower left, give it depth without further base colours.
        b.polygon({{64, 8}, {112, 50}, {64, 50}}, vec4(1, 1, 1, 0.35f));
        b.polygon({{16, 50}, {64, 50}, {64, 120}}, vec4(0, 0.2f, 0.4f, 0.25f));
        save(out, "Images/Ui/PriceIcons/Icons/PriceIcon_02", b);
        Image c = icon(128);
        c.rect(30, 14, 98, 118, c4(pal::uiDark), 12);
        c.rect(36, 20, 92, 112, c4(pal::energy), 8);
        // The cell's cap reaches 2 into the body, which starts at y = 14, so the two join without
        // a seam.
        c.rect(50, 6, 78, 16, c4(pal::uiDark), 3);
        bolt(c, {64, 66}, 34, c4(pal::uiDark));
        save(out, "Images/Ui/PriceIcons/Icons/PriceIcon_03", c);
    }
    {  // Button icons: "Images/Ui/Bicons/" + group + "/bicon_" + colour + "_" + name + "_" +
       // version.
        auto bicon = [&](const char* dir, const char* col, const char* name) {
            // bicon("Shield", "orange", "shield") gives
            // "Images/Ui/Bicons/Shield/bicon_orange_shield_01"; the version is fixed.
            return std::string("Images/Ui/Bicons/") + dir + "/bicon_" + col + "_" + name + "_01";
        };
        vec4 white(1, 1, 1, 1), black(0.06f, 0.07f, 0.09f, 1);
        Image mt = icon(128);
        wrench(mt, {64, 64}, 48, c4(glm::vec3(0.2f, 0.85f, 0.35f)));
        save(out, bicon("Maintenance", "green", "maintenance"), mt);
        Image sh = icon(128);
        shield(sh, {64, 64}, 56, c4(glm::vec3(1.0f, 0.55f, 0.1f)));
        save(out, bicon("Shield", "orange", "shield"), sh);
        auto cart = [&](vec4 col) {
            Image c = icon(128);
            c.line({10, 26}, {30, 26}, 9, col);
            c.polygon({{28, 34}, {116, 34}, {102, 84}, {40, 84}}, col);
            c.circle(48, 104, 11, col);
            c.circle(96, 104, 11, col);
            return c;
        };
        save(out, bicon("Purchase", "black", "purchase"), cart(black));
        // Takes the colour as a parameter because the same three bars are saved in black and in
        // white.
        auto menu = [&](vec4 col) {
            Image m = icon(128);
            for (int i = 0; i < 3; ++i)
                m.rect(16, 26.0f + 32 * float(i), 112, 42.0f + 32 * float(i), col, 8);
            return m;
        };
        save(out, bicon("Menu", "black", "menu"), menu(black));
        save(out, bicon("Menu", "white", "menu"), menu(white));
        Image st = icon(128);
        st.polygon(star({64, 68}, 60, 26, 5), c4(glm::vec3(0.2f, 0.85f, 0.35f)));
        st.polygon(star({64, 68}, 48, 20, 5), c4(glm::vec3(0.35f, 0.95f, 0.5f)));
        save(out, bicon("LevelStar", "green", "levelstar"), st);
        Image ng = icon(128);
        ng.circle(64, 64, 60, c4(glm::vec3(0.0f, 0.75f, 0.3f)));
        // The triangle's centre of mass is at x = 63.3, so it looks centred in the disc although
        // its corners run from 46 to 98.
        ng.polygon({{46, 30}, {98, 64}, {46, 98}}, white);
        save(out, bicon("NextGame", "colored1", "nextgame"), ng);
        Image rp = icon(128);
        rp.shape(
            [&](float x, float y) {
                // A ring between radii 31 and 49, negative inside.
                float d = std::fabs(std::hypot(x - 64, y - 64) - 40) - 9;
                float ang = std::atan2(y - 64, x - 64);
                // Leaves a gap at the upper right, where the angle is between -1.2 and -0.2
                // radians: raising the distance to at least 2 puts those points outside the shape.
                // The arrowhead drawn next fills this gap.
                return (ang > -1.2f && ang < -0.2f) ? std::max(d, 2.0f) : d;
            },
            white);
        rp.polygon({{96, 14}, {112, 52}, {74, 48}}, white);
        save(out, bicon("Replay", "white", "replay"), rp);
        Image cl = icon(128);
        // The dark translucent disc keeps the white strokes readable on light ground.
        cl.circle(64, 64, 58, vec4(0, 0, 0, 0.35f));
        cl.line({40, 40}, {88, 88}, 14, white);
        cl.line({88, 40}, {40, 88}, 14, white);
        save(out, bicon("Close", "white", "close"), cl);
        Image in = icon(128);
        in.ring(64, 64, 52, 10, white);
        in.circle(64, 38, 8, white);
        in.rect(57, 54, 71, 94, white, 4);
        save(out, bicon("Info", "white", "info"), in);
        // The minimap uses the same two pictures under its own names, so a change to either icon
        // shows in both places.
        save(out, "Images/Ui/MiniMap/Buttons/Close", cl);
        save(out, "Images/Ui/MiniMap/Buttons/Info", in);
    }
    {  // Minimap button and indicator.
        Image b(128, 128);
        b.rect(4, 4, 124, 124, c4(pal::uiDark, 0.8f), 18);
        b.shape(
            [&](float x, float y) {
                // The same rounded-rectangle distance as in back(), with a core of 46 and a corner
                // radius of 14, so the outline runs 60 from the centre.
                float qx = std::fabs(x - 64) - 46, qy = std::fabs(y - 64) - 46;
                float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                          std::min(std::max(qx, qy), 0.0f) - 14;
                // Here the band lies on both sides of the outline, 3 each way. It ends 63 from the
                // centre, just within the half width of 64.
                return std::fabs(d) - 3;
            },
            c4(pal::uiEdge));
        b.polygon({{30, 40}, {54, 30}, {74, 40}, {98, 30}, {98, 88}, {74, 98}, {54, 88}, {30, 98}},
                  c4(pal::uiEdge, 0.85f));
        // The folds join the corners of the zigzag outline at x = 54 and x = 74; if the polygon's
        // corners move, these lines must move along.
        b.line({54, 30}, {54, 88}, 3, c4(pal::uiDark));
        b.line({74, 40}, {74, 98}, 3, c4(pal::uiDark));
        save(out, "Images/Ui/MiniMap/Buttons/OpenBigMap", b);
        Image ind(128, 128);
        ind.shape(
            [&](float x, float y) {
                float d = std::fabs(std::hypot(x - 64, y - 64) - 44) - 7;
                // fabs mirrors the upper half onto the lower one, so the arc is symmetric about
                // the direction to the right, where the pointer sits.
                float ang = std::fabs(std::atan2(y - 64, x - 64));
                // Past 1 radian the distance becomes at least the arc length beyond the end,
                // measured at radius 44: an angle of 1.1 gives 4.4, which is outside. This cuts
                // the ends straight along the radius.
                return ang < 1.0f ? d : std::max(d, (ang - 1.0f) * 44);
            },
            vec4(1, 1, 1, 1));
        ind.polygon({{112, 64}, {96, 50}, {96, 78}}, vec4(1, 1, 1, 1));
        save(out, "Images/Ui/MiniMap/Indicators/Indicator_01/Indicator_01a", ind);
    }
}

}  // namespace ag
