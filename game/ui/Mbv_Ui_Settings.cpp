#include "game/ui/Mbv_Ui_Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/lang/MbvLangFollower.h"
#include "game/persistence/PlayerSettings.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_QualityInfo.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kCentre{0.5f, 0.5f};
constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kStepButton{0.9f, 0.9f, 0.9f, 0.9f};
constexpr float kFirstRowY = -80.0f, kRowStep = -55.0f;
constexpr float kVolumeStep = 0.1f;

struct RowText {
    const char* name;  // in element names
    const char* sentence;
};
constexpr std::array<RowText, Mbv_Ui_Settings::ROW_COUNT> kRows{{
    {"MasterVolume", "SETTINGS_MASTER_VOLUME"},
    {"EffectsVolume", "SETTINGS_EFFECTS_VOLUME"},
    {"Quality", "SETTINGS_QUALITY"},
    {"Language", "SETTINGS_LANGUAGE"},
    {"Fullscreen", "SETTINGS_FULLSCREEN"},
    {"Vsync", "SETTINGS_VSYNC"},
}};

// Turkish writes the percent sign before the number ("%80"), English after it ("80%").
std::string Percent(float v) {
    const std::string n = std::to_string(static_cast<int>(std::lround(v * 100.0f)));
    const bool turkish = AppCore::theUser && AppCore::theUser->LangTypeId == LangType::TURKISH;
    return turkish ? "%" + n : n + "%";
}

std::string OnOff(bool on) {
    return UiLookups::Sentence(on ? "SETTINGS_ON" : "SETTINGS_OFF");
}

float StepVolume(float v, int step) {
    const float next = std::round((v + kVolumeStep * static_cast<float>(step)) * 10.0f) / 10.0f;
    return std::clamp(next, 0.0f, 1.0f);
}

}  // namespace

void Mbv_Ui_Settings::InitComp() {
    Mbv_Ui_MenuBase::InitComp();
    AddHeader(26, "SETTINGS_TITLE", true);
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Weak<Mbv_Ui_Settings> self(this);
    for (int r = 0; r < ROW_COUNT; ++r) {
        const float y = kFirstRowY + kRowStep * static_cast<float>(r);
        const std::string name = kRows[static_cast<size_t>(r)].name;
        eng::Text* label = ui->Gen_Text(pnlCoverMain.get(), "txtSetting_" + name, {30, y},
                                        {210, 40}, kText, kTopLeft, kTopLeft, kTopLeft,
                                        ui->fntTahomaBold, 18, eng::TextAlign::MiddleLeft, "");
        Mbv_Ui_LangText::Bind(label, kRows[static_cast<size_t>(r)].sentence);
        auto stepButton = [&](const char* prefix, float x, const char* glyph, int step) {
            eng::Button* b =
                ui->Gen_Button(pnlCoverMain.get(), prefix + name, {x, y}, {40, 40}, kStepButton,
                               kTopLeft, kTopLeft, kTopLeft, UiLookups::Back("Back_02b"));
            ui->Gen_Text(&b->gameObject(), "txtLabel", {0, 0}, {40, 40}, {0, 0, 0, 1}, kCentre,
                         kCentre, kCentre, ui->fntTahomaBold, 22, eng::TextAlign::MiddleCenter,
                         glyph);
            b->addListener([self, r, step] {
                if (self) self->Click_Step(r, step);
            });
        };
        stepButton("btnSettingLess_", 250, "<", -1);
        arrTxtValues[static_cast<size_t>(r)] = ui->Gen_Text(
            pnlCoverMain.get(), "txtSettingValue_" + name, {295, y}, {120, 40}, kText, kTopLeft,
            kTopLeft, kTopLeft, ui->fntTahomaBold, 18, eng::TextAlign::MiddleCenter, "");
        stepButton("btnSettingMore_", 420, ">", 1);
    }
    RefreshValues();
}

void Mbv_Ui_Settings::ShowComp() {
    RefreshValues();
    Mbv_Ui_MenuBase::ShowComp();
}

void Mbv_Ui_Settings::Click_Step(int prmRow, int prmStep) {
    PlayerSettings& s = PlayerSettings::Get();
    switch (prmRow) {
        case MASTER_VOLUME:
            s.SetMasterVolume(StepVolume(s.MasterVolume(), prmStep));
            eng::audio().setMasterVolume(s.MasterVolume());
            break;
        case EFFECTS_VOLUME:
            s.SetEffectsVolume(StepVolume(s.EffectsVolume(), prmStep));
            eng::audio().setEffectsVolume(s.EffectsVolume());
            break;
        case QUALITY: {
            const int level =
                std::clamp(eng::quality().level() + prmStep, 0, eng::quality().levelCount() - 1);
            eng::quality().setLevel(level, true);
            s.SetQuality(eng::quality().current().name);
            // The quality panel may still be open behind the menu: it marks the new level too.
            if (MbvUi_ScnArea* root = Root())
                if (Mbv_Ui_QualityInfo* q = root->scr_Ui_QualityInfo.get())
                    q->RefreshCurrentQualityLevel();
            break;
        }
        case LANGUAGE: {
            using L = PlayerSettings::Language;
            constexpr L kOrder[] = {L::System, L::English, L::Turkish};
            int i = 0;
            while (kOrder[i] != s.GetLanguage()) ++i;
            s.SetLanguage(kOrder[(i + prmStep + 3) % 3]);
            if (AppCore::theUser) AppCore::theUser->SetLanguageBySettings();
            if (MbvUi_ScnArea* root = Root()) Mbv_Ui_LangText::RefreshAll(root->gameObject());
            MbvLangFollower::RefreshAll(eng::currentScene());
            break;
        }
        case FULLSCREEN:
            s.SetFullscreen(!eng::device().fullscreen());
            eng::device().setFullscreen(s.Fullscreen());
            break;
        case VSYNC:
            s.SetVsync(!eng::device().vsync());
            eng::device().setVsync(s.Vsync());
            break;
        default:
            return;
    }
    RefreshValues();
}

void Mbv_Ui_Settings::RefreshValues() {
    const PlayerSettings& s = PlayerSettings::Get();
    auto set = [&](int r, const std::string& v) {
        if (eng::Text* t = arrTxtValues[static_cast<size_t>(r)].get()) t->text = v;
    };
    set(MASTER_VOLUME, Percent(s.MasterVolume()));
    set(EFFECTS_VOLUME, Percent(s.EffectsVolume()));
    set(QUALITY, Mbv_Ui_QualityInfo::LevelLabel(eng::quality().level()));
    switch (s.GetLanguage()) {
        case PlayerSettings::Language::English:
            set(LANGUAGE, "English");
            break;
        case PlayerSettings::Language::Turkish:
            set(LANGUAGE, "Türkçe");
            break;
        default:
            set(LANGUAGE, UiLookups::Sentence("SETTINGS_LANG_SYSTEM"));
            break;
    }
    set(FULLSCREEN, OnOff(eng::device().fullscreen()));
    set(VSYNC, OnOff(eng::device().vsync()));
}

}  // namespace ih
