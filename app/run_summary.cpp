#include "app/run_summary.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_elements.h"
#include "game/bot/BotDriver.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/units/MbvVehicle.h"

namespace app {

namespace {

// Rounds to three decimals, so 12.3456 becomes "12.346". snprintf never writes past the buffer and
// would cut a number longer than 31 characters.
std::string fixed3(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// Any value other than WIN and LOST reads "none", so the fight field holds one of three words.
std::string fightName(int prmFightResult) {
    switch (prmFightResult) {
        case ih::FightResult::WIN:
            return "won";
        case ih::FightResult::LOST:
            return "lost";
        default:
            return "none";
    }
}

// Live units (buildings and gift units included) of the player's race, or of the other race.
int liveUnits(bool prmIsMine) {
    const ih::User* user = ih::AppCore::theUser;
    ih::PrsCore_Races* races = ih::AppCore::thePC_Races;
    if (!user || !races) return 0;
    const int myRace = user->RaceId;
    // The other race is found by swapping ids 1 and 2: a player of race 2 gets race 1 as the
    // opponent. A failed lookup counts as 0 units.
    const ih::Race* race = races->get_Race_By_RaceId(prmIsMine ? myRace : (myRace == 1 ? 2 : 1));
    return race ? race->ccvVehicleCount : 0;
}

// The console's five counts as it shows them (-1 unlimited); "-" without a console.
std::string consoleCounts() {
    // Each step passes a null on to the next, so the single test of console below covers a missing
    // area, interface or console.
    const ih::MbvCore_ScnArea* area = ih::AppCore::crArea.get();
    const ih::MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    const ih::Mbv_Ui_PlayerConsole* console = ui ? ui->scr_Ui_PlayerConsole.get() : nullptr;
    if (!console) return "-";
    const ih::PlayerAmmoStatus s = console->Get_PlayerAmmoStatus();
    // Joined by commas without spaces, because summaryLine uses the space to separate fields.
    return std::to_string(s.valAmmo1) + "," + std::to_string(s.valAmmo2) + "," +
           std::to_string(s.valAmmo3) + "," + std::to_string(s.valAmmo4) + "," +
           std::to_string(s.valAmmo5);
}

// The three area amounts of the player's race; "-" without a race.
std::string playerAmounts() {
    const ih::User* user = ih::AppCore::theUser;
    const ih::Race* race = user ? user->myRace : nullptr;
    // The dash keeps missing amounts apart from a player who really has "0,0,0".
    if (!race || !race->theSouCur_Area) return "-";
    const ih::Price& p = *race->theSouCur_Area;
    return std::to_string(p.Area_So1) + "," + std::to_string(p.Area_So2) + "," +
           std::to_string(p.Area_So3);
}

// One key and the function that produces its text. The key is a bare pointer, so it must outlive
// the table, as string literals do.
struct SummaryField {
    const char* key;
    std::function<std::string(const RunFigures&)> value;
};

// Every field of the summary line, in the order printed. New fields go at the end.
const std::vector<SummaryField>& summaryFields() {
    using ih::AppCore;
    // Built on the first call and kept. The functions capture nothing, so a later call still
    // prints current values and not those of the first one.
    static const std::vector<SummaryField> fields = {
        {"game_seconds",
         [](const RunFigures& r) {
             // A clock summed from frame steps can end a hair below a whole second. The small
             // addition lets 29.9999999 print as 30, while 29.5 still prints as 29.
             return std::to_string(static_cast<long long>(std::floor(r.scriptSeconds + 1e-6)));
         }},
        {"frames", [](const RunFigures& r) { return std::to_string(r.frames); }},
        {"wall_s", [](const RunFigures& r) { return fixed3(r.wallSeconds); }},
        {"scene", [](const RunFigures&) { return eng::sceneManager().current().name(); }},
        {"game_second", [](const RunFigures&) { return std::to_string(AppCore::getSecond()); }},
        {"objects",
         [](const RunFigures&) {
             return std::to_string(eng::sceneManager().current().objectCount());
         }},
        {"unresolved",
         [](const RunFigures&) { return std::to_string(eng::resources().unresolvedCount()); }},
        {"district",
         [](const RunFigures&) {
             // Without a district the id prints as 0.
             const auto& d = AppCore::thePC_ScnArea->theDistrict;
             return std::to_string(d ? d->ccvDistrictId : 0);
         }},
        {"fight",
         [](const RunFigures&) { return fightName(AppCore::thePC_ScnArea->ccvFightResult); }},
        {"health",
         [](const RunFigures&) {
             const ih::MbvVehicle* v =
                 AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
             // Zero also stands for no user or no vehicle, so it does not by itself show that a
             // vehicle lost all its health.
             return std::to_string(v ? v->ccvHealth : 0);
         }},
        {"revive_point",
         [](const RunFigures&) {
             return std::to_string(AppCore::theUser ? AppCore::theUser->ccvDisPropRevivePointIndex
                                                    : 0);
         }},
        {"areas_opened",
         [](const RunFigures&) { return std::to_string(AppCore::thePC_ScnArea->ccvAreasOpened); }},
        {"units",
         [](const RunFigures&) {
             // The player's own race comes first: "12/9" is 12 own units against 9 of the other
             // race.
             return std::to_string(liveUnits(true)) + "/" + std::to_string(liveUnits(false));
         }},
        {"decisions",
         [](const RunFigures&) {
             return std::to_string(AppCore::thePC_Races ? AppCore::thePC_Races->ccvDecideCount : 0);
         }},
        {"ammo", [](const RunFigures&) { return consoleCounts(); }},
        {"amounts", [](const RunFigures&) { return playerAmounts(); }},
        // Energy capsule matches won at least once in this area, of all its matches.
        {"matches",
         [](const RunFigures&) {
             const ih::PrsCore_MatchEnergy* m = AppCore::thePC_MatchEnergy;
             return std::to_string(m->Get_EndedMatchCount()) + "/" +
                    std::to_string(m->dictMatchEnergies.size());
         }},
        {"gifts",
         [](const RunFigures&) {
             return std::to_string(AppCore::thePC_GiftEvents->ccvGiftsEarned);
         }},
        {"patrols",
         [](const RunFigures&) {
             return std::to_string(AppCore::thePC_Patrol->Get_LivePatrolCount());
         }},
        {"paused",
         [](const RunFigures&) {
             return std::string(AppCore::thePC_GamePauser->IsGamePaused() ? "1" : "0");
         }},
        {"bot",
         [](const RunFigures& r) { return r.bot ? r.bot->StateName() : std::string("off"); }},
        // Enemy units left that decide the fight: the district is won when it reaches 0.
        {"goal",
         [](const RunFigures&) {
             // This is also 0 when there are no races, so read it together with the fight field.
             return std::to_string(
                 AppCore::thePC_Races ? AppCore::thePC_Races->Get_DecidingUnitsLeft() : 0);
         }},
        // Where the player's car stands on the ground (x and z, metres), "none" without one.
        {"car",
         [](const RunFigures&) {
             const ih::MbvVehicle* v =
                 AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
             // Both returns must have the same type for the lambda's result to be deduced, hence
             // the explicit std::string.
             if (!v) return std::string("none");
             const auto p = v->transform().position();
             char text[48];
             std::snprintf(text, sizeof text, "%.1f,%.1f", p.x, p.z);
             return std::string(text);
         }},
    };
    return fields;
}

// Makes a text fit between double quotes on one line: a quote or backslash gets a backslash in
// front, and a line break becomes \n. Other characters, tabs included, pass unchanged.
std::string escaped(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // The backslash needs escaping too, or a text holding a backslash followed by n would look
        // the same as a line break.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string summaryLine(const RunFigures& prmRun) {
    std::string line = "summary:";
    for (const SummaryField& f : summaryFields())
        line += std::string(" ") + f.key + "=" + f.value(prmRun);
    return line;
}

std::string uiDumpLines(int prmScreenWidth, int prmScreenHeight) {
    std::string out;
    const auto elements =
        eng::describeUi(eng::sceneManager().current(),
                        {static_cast<float>(prmScreenWidth), static_cast<float>(prmScreenHeight)});
    for (const eng::UiElementInfo& e : elements) {
        // Large enough for the worst case: four 64-bit numbers of 20 characters, three commas and
        // the terminator take 84 bytes.
        char rect[96];
        // Position and size are rounded separately, halves away from zero, so a left edge of 10.5
        // prints as 11.
        std::snprintf(rect, sizeof rect, "%ld,%ld,%ld,%ld", std::lround(e.rect.min.x),
                      std::lround(e.rect.min.y), std::lround(e.rect.size.x),
                      std::lround(e.rect.size.y));
        out += "ui: " + e.path + " rect=" + rect;
        // An element with an empty text still prints text="", while one without a text has no such
        // field.
        if (e.text) out += " text=\"" + escaped(*e.text) + "\"";
        if (e.pressable) out += " button";
        out += "\n";
    }
    // Every line ends in a line break, and a scene with no elements gives an empty string.
    return out;
}

}  // namespace app
