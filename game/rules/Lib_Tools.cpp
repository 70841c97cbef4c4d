/*
 * Answers small rule questions for the rest of the game: race ownership, model facts, positions,
 * and values read from text. The race and language answers read the shared player record and fall
 * back to fixed values while there is none; model facts come from the unit model table. Scattering
 * and delays draw from the engine's shared random generator, so each call moves that generator on.
 * The text readers never report an error: malformed input comes back as a default that valid input
 * could also give. AddText is the one operation here that changes the scene.
 */
#include "game/rules/Lib_Tools.h"

#include <charconv>
#include <climits>
#include <glm/geometric.hpp>

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/rules/data/UnitModelTable.h"
#include "game/world/WorldLinesAndTexts.h"

namespace ih {

namespace {

// The player's race; 2 before the player record exists.
int playerRaceId() {
    return AppCore::theUser ? AppCore::theUser->RaceId : 2;
}

// Narrows the view without copying, so the result is valid only as long as the caller's
// characters. Text made only of spaces comes out empty, which parseWhole rejects.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A whole decimal number with an optional sign, nothing else.
bool parseWhole(std::string_view s, int& out) {
    s = trim(s);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off by hand. The
    // second sign test is needed because "+-5" would otherwise be read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The error code catches numbers outside the range of int, and the end test catches leftovers,
    // so "12a" and "1.5" both fail.
    return ec == std::errc() && ptr == end;
}

// Gives -1 for a character that is no hex digit; callers must test for it before combining two
// digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Lib_Tools::is_Race_My(int prmRaceId) {
    return prmRaceId == playerRaceId();
}

int Lib_Tools::get_Default_Enemy_RaceId() {
    // Assumes two opposing races: player race 1 gives 2, and every other player race, the fallback
    // 2 included, gives 1.
    return playerRaceId() == 1 ? 2 : 1;
}

int Lib_Tools::Get_UnitKind_By_UnitKindDetail(int prmUnitKindDetail) {
    return models::unitModel(prmUnitKindDetail).unitKind;
}

int Lib_Tools::Get_UnitType_By_UnitKindDetail(int prmUnitKindDetail) {
    return models::unitModel(prmUnitKindDetail).unitType;
}

std::string Lib_Tools::Get_UnitKindDetailName_By_UnitKindDetail(int prmUnitKindDetail) {
    return std::string(models::unitModel(prmUnitKindDetail).name);
}

int Lib_Tools::Get_AmmoType_By_AmmoKind(int prmAmmoKind) {
    // Both tests rely on the five kinds of each family having consecutive enum values; a kind of
    // another family placed between them would be classed wrongly.
    if (prmAmmoKind >= AmmoKind::LASER_01 && prmAmmoKind <= AmmoKind::LASER_05)
        return AmmoType::LASER;
    if (prmAmmoKind >= AmmoKind::MISSILE_01 && prmAmmoKind <= AmmoKind::MISSILE_05)
        return AmmoType::MISSILE;
    return AmmoType::NONE;
}

bool Lib_Tools::is_Vehicle_CanTurn(int prmUnitKindId) {
    return prmUnitKindId == UnitKind::DRONE || prmUnitKindId == UnitKind::TANK ||
           prmUnitKindId == UnitKind::CAR;
}

bool Lib_Tools::is_Vehicle_CanMove(int prmUnitKindId) {
    return is_Vehicle_CanTurn(prmUnitKindId);
}

float Lib_Tools::get_Distance(const glm::vec3& pos1, const glm::vec3& pos2) {
    return glm::distance(pos1, pos2);
}

glm::vec3 Lib_Tools::ScatterPos(const glm::vec3& prmPos, int prmScatterValue) {
    if (prmScatterValue <= 0) return prmPos;
    auto& rnd = eng::random();
    const float signX = rnd.range(1, 3) == 2 ? -1.0f : 1.0f;
    const float signZ = rnd.range(1, 3) == 2 ? -1.0f : 1.0f;
    // The limit keeps the multiplication by 10 from overflowing int. The upper bound of a draw is
    // exclusive, so a scatter value of 3 gives n = 30, draws of 1 to 29 and shifts of 0.1 to 2.9,
    // never zero.
    const int n = prmScatterValue > INT_MAX / 10 ? INT_MAX : 10 * prmScatterValue;
    const int drawX = rnd.range(1, n);
    const int drawZ = rnd.range(1, n);
    return glm::vec3(prmPos.x + static_cast<float>(drawX) / 10.0f * signX, prmPos.y,
                     prmPos.z + static_cast<float>(drawZ) / 10.0f * signZ);
}

glm::vec3 Lib_Tools::Get_Corner_Pos(const eng::GameObject* goSource, const glm::vec3& vecCenter,
                                    std::string_view prmCornerName, float prmMulp) {
    if (goSource == nullptr) return glm::vec3(0.0f);
    const eng::Transform& t = goSource->transform();
    const glm::vec3 right = t.right();
    const glm::vec3 up = t.up();
    const glm::vec3 forward = t.forward();
    // The centre is laid along the object's own axes, so the point turns with the object. The
    // corner shift is then added along one of the same axes.
    glm::vec3 p = t.position() + vecCenter.x * right + vecCenter.y * up + vecCenter.z * forward;
    if (prmCornerName == "forward")
        p += prmMulp * forward;
    else if (prmCornerName == "back")
        p -= prmMulp * forward;
    else if (prmCornerName == "right")
        p += prmMulp * right;
    else if (prmCornerName == "left")
        p -= prmMulp * right;
    else if (prmCornerName == "up")
        p += prmMulp * up;
    else if (prmCornerName == "down")
        p -= prmMulp * up;
    return p;
}

glm::vec2 Lib_Tools::Get_Probe_Distances(const glm::vec3& vecCenter, const glm::vec3& prmAxis,
                                         float prmMulp, const glm::vec3& prmTarget) {
    // Get_Corner_Pos adds the zero centre's offsets first; they can only turn a zero coordinate's
    // sign, which a distance squares away.
    const glm::vec3 step = prmMulp * prmAxis;
    // For centre (0, 0, 0), axis (0, 0, 1), prmMulp 2 and target (0, 0, 5), the points lie at z =
    // -2 and z = 2, giving (7, 3). The smaller y shows that the target is ahead.
    return {get_Distance(vecCenter - step, prmTarget), get_Distance(vecCenter + step, prmTarget)};
}

glm::vec3 Lib_Tools::Get_Vector3_From_String(std::string_view prmVec) {
    std::string text;
    text.reserve(prmVec.size());
    for (char c : prmVec)
        if (c != '(' && c != ')') text.push_back(c);

    // This view points into text, which must stay unchanged while the parts are read.
    std::string_view rest(text);
    int v[3] = {0, 0, 0};
    // The first two parts must end in a comma; the third runs to the next comma or to the end.
    // "1,2" fails at the second part and "1,2," at the empty third. The zero position then looks
    // the same as a real "(0, 0, 0)".
    for (int i = 0; i < 3; ++i) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos && i < 2) return glm::vec3(0.0f);  // fewer than 3
        const std::string_view part = rest.substr(0, comma);
        if (!parseWhole(part, v[i])) return glm::vec3(0.0f);
        if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    }
    return glm::vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

float Lib_Tools::getRandomDelay(float prmMulp) {
    // A prmMulp of 5 gives 0.05 to 4.95, so a positive factor never gives a zero delay.
    return static_cast<float>(eng::random().range(1, 100)) / 100.0f * prmMulp;
}

glm::vec4 Lib_Tools::GetColorFromHtml(std::string_view prmHtmlValue) {
    const glm::vec4 white(1.0f);
    const std::string_view s = prmHtmlValue;
    // Only these two lengths pass, which also keeps every digit index below within the text.
    if (s.size() != 7 && s.size() != 9) return white;
    if (s.front() != '#') return white;
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth round that fills
    // alpha. "#FF8000" becomes 255, 128, 0 and so about (1, 0.502, 0, 1).
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = hexDigit(s[1 + i * 2]);
        const int lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return white;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(c[0], c[1], c[2], c[3]);
}

std::string Lib_Tools::GetArrayValue(const std::vector<std::string>& prmArr, int prmIndex,
                                     const std::string& prmDefault) {
    if (prmIndex < 0 || static_cast<size_t>(prmIndex) >= prmArr.size()) return prmDefault;
    return prmArr[static_cast<size_t>(prmIndex)];
}

std::string Lib_Tools::getLangTextCode() {
    return AppCore::theUser && AppCore::theUser->LangTypeId == LangType::TURKISH ? "TR" : "EN";
}

eng::TextMesh* Lib_Tools::AddText(eng::GameObject* goParent, const glm::vec3& prmPos,
                                  const glm::vec3& prmScale, const glm::quat& prmRot,
                                  const glm::vec4& prmColor, const std::string& prmFont,
                                  int prmFontSize, eng::HorizontalAlign prmTextAlignment,
                                  eng::TextAlign prmTextAnchor, const std::string& prmText) {
    // The parent must be tested first, because the new object is created in the scene reached
    // through it.
    if (!goParent) return nullptr;
    eng::GameObject* go = goParent->scene().createObject("goText", goParent);
    go->transform().setLocalScale(prmScale);
    go->transform().setLocalPosition(prmPos);
    go->transform().setLocalRotation(prmRot);
    return WorldLinesAndTexts::AddText(go, prmFont, prmFontSize, prmColor, prmTextAlignment,
                                       prmTextAnchor, prmText);
}

}  // namespace ih
