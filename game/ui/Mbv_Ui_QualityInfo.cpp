/*
 * Lists the engine's quality levels as buttons and applies the one pressed. A button's index is
 * the engine's level number, and the same index finds its label in arrTxtNames and its sentence
 * code. The engine holds the current level: RefreshCurrentQualityLevel reads it back and recolours
 * the labels, so it has to follow every change of level.
 */
#include "game/ui/Mbv_Ui_QualityInfo.h"

#include <algorithm>

#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PlayerSettings.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopRight{1.0f, 1.0f}, kLeftMiddle{0.0f, 0.5f}, kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr int kMinimumStartLevel = 4;
}  // namespace

void Mbv_Ui_QualityInfo::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Weak<Mbv_Ui_QualityInfo> self(this);
    eng::Button* close =
        ui->Gen_Button(&gameObject(), "btnClose", {-10, -10}, {30, 30}, {1, 1, 1, 0.7f}, kTopRight,
                       kTopRight, kTopRight, UiLookups::Bicon("Close", "white", "close", "01"));
    close->addListener([self] {
        if (self) self->Click_Close();
    });
    // The list's title: what the levels are for.
    eng::Text* header = ui->Gen_Text(&gameObject(), "txtHeader", {-25, -10}, {140, 30},
                                     {1, 1, 1, 0.8f}, kTopCentre, kTopCentre, kTopCentre,
                                     ui->fntTahomaBold, 16, eng::TextAlign::MiddleCenter, "");
    Mbv_Ui_LangText::Bind(header, "SETTINGS_QUALITY");
    // This comes before the refresh at the end of InitComp, so that a raised level is the one
    // marked as current.
    CheckForMinimumLevel();
    arrQualityNames = eng::quality().names();
    // The button and label arrays have kMaxLevels places, so levels beyond the fifteenth get no
    // button.
    const int n = std::min(static_cast<int>(arrQualityNames.size()), kMaxLevels);
    for (int i = 0; i < n; ++i) {
        const std::string name = arrQualityNames[static_cast<size_t>(i)];
        // The rows are 50 apart and start at -50, so index 2 lies at y = -150.
        eng::Button* btn = ui->Gen_Button(&gameObject(), "btnQualityName_" + name,
                                          {-130, -50.0f - 50.0f * static_cast<float>(i)}, {40, 40},
                                          {1, 1, 1, 0.8f}, kTopRight, kTopRight, kTopRight,
                                          UiLookups::Bicon("Menu", "white", "menu", "01"));
        eng::Text* label = ui->Gen_Text(&btn->gameObject(), "txtLabel", {105, 0}, {100, 30}, clA,
                                        kLeftMiddle, kLeftMiddle, kCentre, ui->fntTahomaBold, 18,
                                        eng::TextAlign::MiddleLeft, name);
        label->wrap = false;  // a longer name ("Çok Yüksek") runs on into the panel's margin
        // Without a sentence for this level the label stays unbound and keeps the engine's name
        // given above.
        if (const std::string code = LevelSentenceCode(i); !code.empty())
            Mbv_Ui_LangText::Bind(label, code);
        // The name and index are copied into the listener, because both loop variables are gone by
        // the time of a press.
        btn->addListener([self, name, i] {
            if (self) self->Click_Set_Quality_Level(name, i);
        });
        arrBtnNames[static_cast<size_t>(i)] = btn;
        arrTxtNames[static_cast<size_t>(i)] = label;
    }
    RefreshCurrentQualityLevel();
}

// The code is returned only if the table contains it, so callers can take an empty result as the
// sign to use the engine's name. A language core that does not exist yet gives the same result.
std::string Mbv_Ui_QualityInfo::LevelSentenceCode(int prmIndex) {
    const std::string code = "QUALITY_NM_" + std::to_string(prmIndex);
    const PrsCore_Lang* lang = AppCore::thePC_Lang;
    return lang && lang->dictLangItems.count(code) ? code : std::string();
}

// Being static, it asks the engine for the names instead of using arrQualityNames, so it works
// without a panel. An index outside the engine's list gives an empty text unless the table has a
// sentence for it.
std::string Mbv_Ui_QualityInfo::LevelLabel(int prmIndex) {
    if (const std::string code = LevelSentenceCode(prmIndex); !code.empty())
        return UiLookups::Sentence(code);
    const std::vector<std::string> names = eng::quality().names();
    return prmIndex >= 0 && prmIndex < static_cast<int>(names.size())
               ? names[static_cast<size_t>(prmIndex)]
               : std::string();
}

void Mbv_Ui_QualityInfo::CheckForMinimumLevel() {
    if (PlayerSettings::Get().Quality()) return;  // the player's own choice stands
    // Level 3 becomes 4, while 4 and above stay as they are. The raised level is not written to
    // PlayerSettings here, so it does not pass for the player's own choice.
    if (eng::quality().level() <= kMinimumStartLevel - 1)
        eng::quality().setLevel(kMinimumStartLevel, true);
}

void Mbv_Ui_QualityInfo::RefreshCurrentQualityLevel() {
    ccvQualityLevel = eng::quality().level();
    // All fifteen places are visited; those without a label hold empty handles and are skipped.
    for (int i = 0; i < kMaxLevels; ++i)
        if (eng::Text* t = arrTxtNames[static_cast<size_t>(i)].get())
            t->color = i == ccvQualityLevel ? clB : clA;
}

void Mbv_Ui_QualityInfo::ShowComp() {
    // The level may have been changed elsewhere while the panel was hidden, so the marking is
    // renewed before it appears.
    RefreshCurrentQualityLevel();
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
}

void Mbv_Ui_QualityInfo::HideComp() {
    gameObject().setActive(false);
}

// The settings keep the engine's name for the level, not the index or the translated label, so a
// change of language does not affect the stored choice. Once it is stored, CheckForMinimumLevel
// leaves the level alone, even one below 4.
void Mbv_Ui_QualityInfo::Click_Set_Quality_Level(const std::string& prmQualityName, int prmIndex) {
    eng::quality().setLevel(prmIndex, true);
    PlayerSettings::Get().SetQuality(prmQualityName);
    RefreshCurrentQualityLevel();
}

}  // namespace ih
