/*
 * Checks the sentence lookup against the data tables it is filled from, in English and in Turkish.
 * A test starts with a newly loaded PrsCore_Lang, a player in AppCore::theUser whose language
 * decides the lookups that name none, and an empty log capture. A missing or repeated code shows
 * up as a warning rather than an error, so the tests read the captured log as well as the returned
 * text. The capture is shared by the whole process, which is why teardown switches it off and
 * empties it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/lang/data/SentenceTable.h"
#include "game/persistence/data/SettingTable.h"
#include "game/rules/GameEnums.h"
#include "game/rules/data/UnitModelTable.h"
#include "tests/game_test.h"

namespace ih {
namespace {

class Sentences : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The core gets the address of a fixture member, so a test can change user.LangTypeId
        // directly and the next lookup follows it.
        AppCore::theUser = &user;
        lang.InitComp();
        // Capture starts after InitComp and is emptied, so a test counts only the warnings its own
        // calls cause.
        eng::log::setCapture(true);
        eng::log::clearCaptured();
    }
    void TearDown() override {
        eng::log::setCapture(false);
        eng::log::clearCaptured();
        GameTest::TearDown();
    }
    int warningsContaining(const std::string& text) const {
        int n = 0;
        // rfind with position 0 matches only at the start of the line, so a line that merely
        // mentions a warning further on is not counted.
        for (const auto& l : eng::log::captured())
            if (l.rfind("warning: ", 0) == 0 && l.find(text) != std::string::npos) ++n;
        return n;
    }
    User user{2};
    PrsCore_Lang lang;
};

// AddLangItem drops a repeated code, so a single duplicate across the three tables would leave the
// map one entry short of the sum.
TEST_F(Sentences, TheWholeTableIsThereWithoutDuplicates) {
    // Every row of the sentence table, every setting's label and every unit model's name, each
    // once.
    EXPECT_EQ(lang.dictLangItems.size(), std::size(sentences::kSentences) +
                                             std::size(settings::kSettings) +
                                             std::size(models::kUnitModels));
    for (const auto& row : sentences::kSentences) {
        std::string code(row.codePrefix);
        // A numbered row joins its two parts: prefix DISTRICT_NM_ and number 932 give
        // DISTRICT_NM_932. Without a number, the prefix is already the whole code.
        if (row.codeNumber != sentences::kNoNumber) code += std::to_string(row.codeNumber);
        ASSERT_TRUE(lang.dictLangItems.count(code)) << code;
        EXPECT_EQ(lang.GetSent(code, LangType::TURKISH), row.tr) << code;
    }
    for (const auto& entry : settings::kSettings)
        EXPECT_EQ(lang.GetSent(entry.sentence, LangType::TURKISH), entry.tr) << entry.key;
    for (const auto& model : models::kUnitModels)
        EXPECT_EQ(lang.GetSent("UNIT_KIND_DETAIL_NM_" + std::to_string(model.unitKindDetail),
                               LangType::TURKISH),
                  model.tr)
            << model.name;
    // A lookup that misses logs a warning, so an empty log confirms that the lookups above found
    // their codes.
    EXPECT_TRUE(eng::log::captured().empty());
    for (const auto& [code, item] : lang.dictLangItems) {
        EXPECT_EQ(item.ccvSentenceCode, code);
        for (char c : code) EXPECT_TRUE(std::isupper(c) || std::isdigit(c) || c == '_') << code;
        EXPECT_FALSE(item.arrSentences[LangType::ENGLISH].empty()) << code;
        EXPECT_FALSE(item.arrSentences[LangType::TURKISH].empty()) << code;
    }
}

TEST_F(Sentences, LookupFollowsThePlayersLanguage) {
    // Texts are compared byte for byte as UTF-8. A hex escape swallows every hex digit that
    // follows it, so a text with a letter from a to f right after an escape needs its literal
    // split there.
    const struct {
        const char* code;
        const char* en;
        const char* tr;
    } cases[] = {
        {"FIGHT_RESULT_WIN", "You Win", "Kazand\xC4\xB1n"},
        {"FIGHT_RESULT_LOST", "Your Vehicle Has Been Destroyed",
         "Arac\xC4\xB1n \xC4\xB0mha Edildi"},
        {"GENERALDESC_TELEPORT", "Teleport", "I\xC5\x9F\xC4\xB1nlan"},
        {"APP_QUIT", "Quit Game", "Oyundan \xC3\x87\xC4\xB1k"},
        {"UNIT_INFO_NM_HEALTH", "Health", "Sa\xC4\x9Fl\xC4\xB1k"},
        {"AMMO_INFO_NM_POWER", "Power", "G\xC3\xBC\xC3\xA7"},
        {"MATCH_ENERGY_TXT_B3",
         "Values required to bring capsule:", "Kapsülü yukarı çekmek için gereken değer:"},
        // codes built from a number
        {"DISTRICT_NM_932", "Lydia", "Lidya"},
        {"UNIT_KIND_DETAIL_NM_301", "Tiger", "Kaplan"},
        {"UNIT_KIND_DETAIL_NM_203", "Kora-50 Laser", "Kora-30 Lazer"},
        {"AMMO_KIND_NM_305", "TaP Missile", "TaP F\xC3\xBCze"},
        {"MARKET_ITEM_61", "Health (Maintenance)", "Sa\xC4\x9Fl\xC4\xB1k (Tamirat)"},
        {"MARKET_ITEM_51", "Shield (Strength)", "Kalkan (Dayan\xC4\xB1kl\xC4\xB1l\xC4\xB1k)"},
        {"REGION_NM_1_A", "Great Hive", "B\xC3\xBCy\xC3\xBCk Ar\xC4\xB1 Kovan\xC4\xB1"},
    };
    for (const auto& c : cases) {
        // The language is switched between two lookups without loading again, so GetSent has to
        // read it at the call.
        user.LangTypeId = LangType::ENGLISH;
        EXPECT_EQ(lang.GetSent(c.code), c.en) << c.code;
        user.LangTypeId = LangType::TURKISH;
        EXPECT_EQ(lang.GetSent(c.code), c.tr) << c.code;
    }
    EXPECT_TRUE(eng::log::captured().empty());
}

// GetSent hands out the text as stored: line breaks are real newlines, {0} is left unfilled, and a
// label list stays one string joined by semicolons. The first three checks rely on the player
// starting in English.
TEST_F(Sentences, LineBreaksPlaceholdersAndLabelLists) {
    EXPECT_EQ(lang.GetSent("FIGHT_RESULT_BTN_HDR_REVIVE"), "Repair\nMy Vehicle");
    EXPECT_EQ(lang.GetSent("MATCH_ENERGY_SIGNTXT1"), "New Capsule\nwill be generated in\n{0} sec");
    EXPECT_EQ(lang.GetSent("PORTAL_BTNS"), "Active;Inactive;Current Portal");
    user.LangTypeId = LangType::TURKISH;
    EXPECT_EQ(lang.GetSent("FIGHT_RESULT_BTN_HDR_REVIVE"), "Arac\xC4\xB1m\xC4\xB1\nTamir Et");
    EXPECT_EQ(lang.GetSent("MISSION_DESC_INFO_DEFEND_UNIT"),
              "D\xC3\xBC\xC5\x9Fman {0} birimini yok et ve alan\xC4\xB1 temizle");
}

TEST_F(Sentences, LongSentencesAreWhole) {
    EXPECT_EQ(lang.GetSent("PORTAL_DESC1"),
              "In this portal, you can teleport to another activated portal. To activate any "
              "portal, you must go near that portal.");
    // The language argument outranks the player's own language, which is still English here.
    const std::string tr = lang.GetSent("MATCH_ENERGY_TXT_B1", LangType::TURKISH);
    EXPECT_EQ(tr.rfind("Yeralt\xC4\xB1nda bir enerji kaps\xC3\xBCl\xC3\xBC \xC3\xBCretildi. ", 0),
              0u);
    EXPECT_NE(tr.find("b\xC3\xB6ylece mavi enerjiye"), std::string::npos);
    EXPECT_TRUE(tr.ends_with("engelleyecek bir\xC3\xA7ok d\xC3\xBC\xC5\x9Fman olacak.")) << tr;
}

TEST_F(Sentences, MissingCodeGivesEmptyTextAndAWarning) {
    // No unit model has the number 999, so no name row either.
    EXPECT_EQ(lang.GetSent("UNIT_KIND_DETAIL_NM_999"), "");
    // Ends the test when nothing was logged, because the next check reads element 0.
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_EQ(eng::log::captured()[0],
              "warning: PrsCore_Lang GetSent LANGITEM DoesNot_Exist prmSentenceCode: "
              "UNIT_KIND_DETAIL_NM_999");
    EXPECT_EQ(lang.GetSent("app_quit"), "");  // codes are matched exactly
    EXPECT_EQ(lang.GetSent(""), "");
    // One warning for each miss: the number 999, the lower-case code and the empty code.
    EXPECT_EQ(warningsContaining("DoesNot_Exist"), 3);
}

TEST_F(Sentences, DuplicateCodeKeepsTheFirstTextAndWarns) {
    const size_t before = lang.dictLangItems.size();
    lang.AddLangItem("APP_QUIT", "Leave", "Ayr\xC4\xB1l");
    EXPECT_EQ(lang.dictLangItems.size(), before);
    EXPECT_EQ(lang.GetSent("APP_QUIT"), "Quit Game");
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_EQ(eng::log::captured()[0],
              "warning: PrsCore_Lang AddLangItem LANGITEM Already_Exist prmSentenceCode: "
              "APP_QUIT");
}

TEST_F(Sentences, EnglishWithoutAPlayerOrForAnUnknownLanguage) {
    AppCore::theUser = nullptr;
    EXPECT_EQ(lang.GetSent("FIGHT_RESULT_WIN"), "You Win");
    // Neither 7 nor -1 is a known language, so both must fall back to English instead of selecting
    // a text by that number.
    EXPECT_EQ(lang.GetSent("FIGHT_RESULT_WIN", 7), "You Win");
    EXPECT_EQ(lang.GetSent("FIGHT_RESULT_WIN", -1), "You Win");
}

}  // namespace
}  // namespace ih
