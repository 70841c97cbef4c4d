/*
 * Turns the settings table into rows of label, "<", value and ">", and writes each press back to
 * the settings and the engine. InitComp builds the rows in one column and records each part, so
 * that PlaceRows can move the parts later without rebuilding them. A press goes through
 * Click_Step, which stores the new value, puts it in force and ends in RefreshValues, the one
 * place that writes the value texts. Quality and the display flags are read from the engine, other
 * values from PlayerSettings.
 */
#include "game/ui/Mbv_Ui_Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/lang/MbvLangFollower.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/data/SettingTable.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MenuMain.h"
#include "game/ui/Mbv_Ui_QualityInfo.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kCentre{0.5f, 0.5f};
constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kStepButton{0.9f, 0.9f, 0.9f, 0.9f};
// Offsets are negative because rows are anchored to the top left and run downward: row 2 starts at
// -80 - 2 x 55 = -190.
constexpr float kFirstRowY = -80.0f, kRowStep = -55.0f;
// On a phone the rows stand in two columns, spaced so that their buttons, grown to a finger's
// size, keep clear of each other and of the close button.
constexpr glm::vec2 kPhoneSize{950.0f, 370.0f};
constexpr float kPhoneFirstRowY = -90.0f, kPhoneRowStep = -70.0f, kPhoneColumnStep = 460.0f;
constexpr int kPhoneRowsPerColumn = 4;
// Where a row's label, "<" button, value and ">" button start.
constexpr float kLabelX = 30.0f, kLessX = 250.0f, kValueX = 295.0f, kMoreX = 420.0f;
constexpr float kVolumeStep = 0.1f;

// The index is not checked here, so callers keep it from 0 to kSettingCount - 1.
const SettingEntry& RowEntry(int prmRow) {
    return settings::kSettings[prmRow];
}

// Turkish writes the percent sign before the number ("%80"), English after it ("80%").
std::string Percent(float v) {
    // Rounds instead of cutting off, so a product a hair under a whole number still shows that
    // number: 0.8 gives "80".
    const std::string n = std::to_string(static_cast<int>(std::lround(v * 100.0f)));
    const bool turkish = AppCore::theUser && AppCore::theUser->LangTypeId == LangType::TURKISH;
    return turkish ? "%" + n : n + "%";
}

std::string OnOff(bool on) {
    return UiLookups::Sentence(on ? "SETTINGS_ON" : "SETTINGS_OFF");
}

// A flag the engine holds (the display's) shows, and turns from, the engine's own state.
bool FlagShown(const SettingEntry& prmEntry) {
    switch (prmEntry.target) {
        case SettingTarget::Fullscreen:
            return eng::device().fullscreen();
        case SettingTarget::Vsync:
            return eng::device().vsync();
        default:
            return PlayerSettings::Get().Flag(prmEntry.key);
    }
}

// Finds the stored name among the entry's choices. A choice with a sentence key is shown
// translated, one without shows its fixed text, and a name that is not in the list is shown as
// stored.
std::string ChoiceShown(const SettingEntry& prmEntry) {
    const std::string name = PlayerSettings::Get().Text(prmEntry.key);
    for (int i = 0; i < prmEntry.choiceCount; ++i) {
        const SettingChoice& c = prmEntry.choices[i];
        if (c.name != name) continue;
        return c.sentence.empty() ? std::string(c.shown) : UiLookups::Sentence(c.sentence);
    }
    return name;
}

// The name `prmStep` places after the one in force, round the list.
std::string ChoiceStepped(const SettingEntry& prmEntry, int prmStep) {
    const std::string name = PlayerSettings::Get().Text(prmEntry.key);
    int i = 0;
    while (i < prmEntry.choiceCount && prmEntry.choices[i].name != name) ++i;
    // The second "+ n" keeps the index positive, as % in C++ keeps the sign of a negative number:
    // with 2 choices, "<" from index 0 gives -1, then 1. A stored name not in the list leaves i at
    // n, which steps as if from index 0. The list needs at least one choice, since n divides.
    const int n = prmEntry.choiceCount;
    return std::string(prmEntry.choices[(((i + prmStep) % n) + n) % n].name);
}

// The top left of a row's line in the cover, on a phone or elsewhere.
glm::vec2 RowOrigin(int prmRow, bool prmPhone) {
    const auto r = static_cast<float>(prmRow);
    if (!prmPhone) return {0.0f, kFirstRowY + kRowStep * r};
    const int line = prmRow % kPhoneRowsPerColumn;
    return {kPhoneColumnStep * static_cast<float>(prmRow / kPhoneRowsPerColumn),
            kPhoneFirstRowY + kPhoneRowStep * static_cast<float>(line)};
}

// Snaps to whole tenths so that float errors do not pile up over many presses, and so that an
// uneven stored value falls into line: 0.72 up one step is 0.82, which becomes 0.8. The ends hold:
// up from 1.0 stays 1.0.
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
    // Sized before the loop, which assigns by row index. The recorded parts and the phone flag are
    // reset with it, because the rows below are laid out in one column and PlaceRows compares
    // against that flag.
    arrTxtValues.assign(settings::kSettingCount, {});
    lstRowParts.clear();
    ccvPhone = false;
    // Records a part with its x only; its y follows from the row, which PlaceRows works out anew
    // for each layout.
    auto keep = [&](eng::GameObject& prmObj, int prmRow, float prmX) {
        lstRowParts.push_back({eng::RectTransform::of(prmObj), prmRow, prmX});
    };
    for (int r = 0; r < settings::kSettingCount; ++r) {
        const float y = RowOrigin(r, false).y;
        const std::string name(RowEntry(r).rowName);
        eng::Text* label = ui->Gen_Text(pnlCoverMain.get(), "txtSetting_" + name, {kLabelX, y},
                                        {210, 40}, kText, kTopLeft, kTopLeft, kTopLeft,
                                        ui->fntTahomaBold, 18, eng::TextAlign::MiddleLeft, "");
        Mbv_Ui_LangText::Bind(label, std::string(RowEntry(r).sentence));
        keep(label->gameObject(), r, kLabelX);
        auto stepButton = [&](const char* prefix, float x, const char* glyph, int step) {
            eng::Button* b =
                ui->Gen_Button(pnlCoverMain.get(), prefix + name, {x, y}, {40, 40}, kStepButton,
                               kTopLeft, kTopLeft, kTopLeft, UiLookups::Back("Back_02b"));
            keep(b->gameObject(), r, x);
            ui->Gen_Text(&b->gameObject(), "txtLabel", {0, 0}, {40, 40}, {0, 0, 0, 1}, kCentre,
                         kCentre, kCentre, ui->fntTahomaBold, 22, eng::TextAlign::MiddleCenter,
                         glyph);
            // The row and step are copied, as the loop has moved on by the time of a press. The
            // weak self makes a press do nothing once the page is gone.
            b->addListener([self, r, step] {
                if (self) self->Click_Step(r, step);
            });
        };
        stepButton("btnSettingLess_", kLessX, "<", -1);
        eng::Text* value = ui->Gen_Text(pnlCoverMain.get(), "txtSettingValue_" + name, {kValueX, y},
                                        {120, 40}, kText, kTopLeft, kTopLeft, kTopLeft,
                                        ui->fntTahomaBold, 18, eng::TextAlign::MiddleCenter, "");
        arrTxtValues[static_cast<size_t>(r)] = value;
        keep(value->gameObject(), r, kValueX);
        stepButton("btnSettingMore_", kMoreX, ">", 1);
    }
    // Remembers the one-column size before PlaceRows can change it, so that leaving the phone
    // layout can restore it.
    if (rectT) vecLaidOutSize = rectT->sizeDelta();
    RefreshValues();
}

void Mbv_Ui_Settings::ShowComp() {
    // Values and places are brought up to date before the base class shows the page.
    RefreshValues();
    PlaceRows();
    Mbv_Ui_MenuBase::ShowComp();
}

void Mbv_Ui_Settings::update() {
    PlaceRows();
}

void Mbv_Ui_Settings::PlaceRows() {
    // A minimum press size above zero is what marks a phone here.
    const bool phone = eng::UiSystem::minimumPressPixels() > 0.0f;
    // Runs every frame through update, so it does work only when the layout changes. On a desktop
    // the first call already returns here, since InitComp laid out one column.
    if (phone == ccvPhone) return;
    ccvPhone = phone;
    const glm::vec2 size = phone ? kPhoneSize : vecLaidOutSize;
    if (rectT) rectT->setSizeDelta(size);
    if (eng::RectTransform* cover =
            pnlCoverMain ? eng::RectTransform::of(*pnlCoverMain.get()) : nullptr)
        cover->setSizeDelta(size);
    // Adds the part's own x to its row's origin: the ">" of row 5 on a phone lands at 460 + 420 =
    // 880. Parts that no longer exist are skipped.
    for (const RowPart& p : lstRowParts)
        if (eng::RectTransform* rt = p.rt.get())
            rt->setAnchoredPosition(RowOrigin(p.row, phone) + glm::vec2(p.x, 0.0f));
}

void Mbv_Ui_Settings::Click_Close() {
    HideComp();
    MbvUi_ScnArea* root = Root();
    if (Mbv_Ui_MenuMain* menu = root ? root->scr_Ui_MenuMain.get() : nullptr) menu->ShowComp();
}

int Mbv_Ui_Settings::RowOf(std::string_view prmKey) {
    for (int r = 0; r < settings::kSettingCount; ++r)
        if (RowEntry(r).key == prmKey) return r;
    return -1;
}

void Mbv_Ui_Settings::Click_Step(int prmRow, int prmStep) {
    // Also catches the -1 that RowOf returns for an unknown key.
    if (prmRow < 0 || prmRow >= settings::kSettingCount) return;
    const SettingEntry& entry = RowEntry(prmRow);
    PlayerSettings& s = PlayerSettings::Get();
    switch (entry.kind) {
        case SettingKind::Volume:
            s.SetNumber(entry.key, StepVolume(s.Number(entry.key), prmStep));
            break;
        case SettingKind::Flag:
            // A flag has two states, so both buttons flip it and the step's direction does not
            // matter.
            s.SetFlag(entry.key, !FlagShown(entry));
            break;
        case SettingKind::Quality: {
            // Quality stops at the lowest and highest level, unlike a choice, which goes round.
            const int level =
                std::clamp(eng::quality().level() + prmStep, 0, eng::quality().levelCount() - 1);
            eng::quality().setLevel(level, true);
            // The name is read back after setLevel, so what is stored belongs to the level the
            // engine reports.
            s.SetText(entry.key, eng::quality().current().name);
            // The quality panel may still be open behind the menu: it marks the new level too.
            if (MbvUi_ScnArea* root = Root())
                if (Mbv_Ui_QualityInfo* q = root->scr_Ui_QualityInfo.get())
                    q->RefreshCurrentQualityLevel();
            break;
        }
        case SettingKind::Choice:
            s.SetText(entry.key, ChoiceStepped(entry, prmStep));
            break;
    }
    // Quality was set on the engine above; the other kinds have so far only been stored and take
    // effect here.
    if (entry.kind != SettingKind::Quality) s.ApplyToEngine(entry);
    // A change of the language rewrites every text on the screen.
    if (entry.key == PlayerSettings::kLanguage) {
        // The user's language changes before the texts are refreshed, so that they are looked up
        // in the new one.
        if (AppCore::theUser) AppCore::theUser->SetLanguageBySettings();
        if (MbvUi_ScnArea* root = Root()) Mbv_Ui_LangText::RefreshAll(root->gameObject());
        MbvLangFollower::RefreshAll(eng::currentScene());
    }
    // Comes last so that Percent and the looked-up words already use a language changed just
    // above.
    RefreshValues();
}

void Mbv_Ui_Settings::RefreshValues() {
    // The second bound covers a call before InitComp, when the array is still empty.
    for (int r = 0; r < settings::kSettingCount && r < static_cast<int>(arrTxtValues.size()); ++r) {
        eng::Text* t = arrTxtValues[static_cast<size_t>(r)].get();
        if (!t) continue;
        const SettingEntry& entry = RowEntry(r);
        switch (entry.kind) {
            case SettingKind::Volume:
                t->text = Percent(PlayerSettings::Get().Number(entry.key));
                break;
            case SettingKind::Flag:
                t->text = OnOff(FlagShown(entry));
                break;
            case SettingKind::Quality:
                t->text = Mbv_Ui_QualityInfo::LevelLabel(eng::quality().level());
                break;
            case SettingKind::Choice:
                t->text = ChoiceShown(entry);
                break;
        }
    }
}

}  // namespace ih
