// The compact price display: only non-zero area amounts, side by side by the width of their
// numbers, pale where the player's race cannot pay.

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/ui/Mbv_Ui_Price.h"
#include "game/ui/Mbv_Ui_PriceItem.h"
#include "game/ui/UiNumbers.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

// Builds a price panel on the test interface and checks which of its three area items show, where
// they stand, what they read and how opaque they are; a separate table test checks the number
// formatting. A test gets its panel from makePrice, which fills it through InitComp, and changes
// it later through SetPrice. The opacity test first calls holding to give the player a race with
// known areas, then CheckByPlayerStatus compares price and holdings. The fixture owns that race,
// while the user only gets a raw pointer to it.
class PriceTest : public uitest::AreaUiFixture {
  protected:
    ih::Mbv_Ui_Price* makePrice(const ih::Price& p) {
        eng::GameObject* go = ih::AppCore::thePC_Ui->Gen_Panel(
            &ui->gameObject(), "pnlPrice", {0, 0}, {100, 30}, glm::vec4(0.0f), {0.5f, 0.5f},
            {0.5f, 0.5f}, {0.5f, 0.5f});
        auto* price = go->addComponent<ih::Mbv_Ui_Price>();
        price->InitComp(p);
        return price;
    }
    void holding(int a1, int a2, int a3) {
        race = std::make_unique<ih::Race>(2);
        race->theSouCur_Area->Fill_Area(a1, a2, a3);
        user->myRace = race.get();
    }
    std::unique_ptr<ih::Race> race;
};

TEST_F(PriceTest, ShowsNonZeroAmountsSideBySide) {
    ih::Mbv_Ui_Price* price = makePrice(ih::Price().Fill_Area(150, 0, 1));
    ASSERT_EQ(price->dictPriceItems.size(), 3u);
    EXPECT_EQ(price->dictPriceItems[0].first, ih::PriceKind::Area_So01);
    EXPECT_EQ(price->dictPriceItems[2].first, ih::PriceKind::Area_So03);
    auto* i1 = price->Get_PriceItem(ih::PriceKind::Area_So01);
    auto* i2 = price->Get_PriceItem(ih::PriceKind::Area_So02);
    auto* i3 = price->Get_PriceItem(ih::PriceKind::Area_So03);
    EXPECT_TRUE(i1->gameObject().activeSelf());
    EXPECT_FALSE(i2->gameObject().activeSelf());
    EXPECT_TRUE(i3->gameObject().activeSelf());
    EXPECT_EQ(eng::RectTransform::of(i1->gameObject())->anchoredPosition(), glm::vec2(0, 0));
    // The hidden middle item takes no room, so the third starts where the first ends: 3 characters
    // * 20 + 45 = 105.
    EXPECT_EQ(eng::RectTransform::of(i3->gameObject())->anchoredPosition(), glm::vec2(105, 0));
    EXPECT_EQ(i1->gameObject().name(), "pnlPriceItem_1001");
    EXPECT_EQ(i1->txtValue->text, "150");

    // A new price reuses the items; thousands take their separator and its width.
    price->SetPrice(ih::Price().Fill_Area(0, 2500, 3));
    // Still three children, so the item pointers fetched before SetPrice stay usable below.
    EXPECT_EQ(price->gameObject().childCount(), 3u);
    EXPECT_FALSE(i1->gameObject().activeSelf());
    EXPECT_EQ(i2->txtValue->text, "2,500");
    // The separator counts as a full character: "2,500" has five, giving 145, which is also where
    // the third item now starts.
    EXPECT_EQ(i2->GetWidth(), 5 * 20 + 45);
    EXPECT_EQ(eng::RectTransform::of(i3->gameObject())->anchoredPosition(), glm::vec2(145, 0));
}

TEST_F(PriceTest, AmountsThePlayerCannotPayArePale) {
    // 100 held against a price of 150 falls short, while 5 against 1 is enough, so only the first
    // item turns pale.
    holding(100, 0, 5);
    ih::Mbv_Ui_Price* price = makePrice(ih::Price().Fill_Area(150, 0, 1));
    price->CheckByPlayerStatus();
    auto* i1 = price->Get_PriceItem(ih::PriceKind::Area_So01);
    auto* i3 = price->Get_PriceItem(ih::PriceKind::Area_So03);
    EXPECT_FLOAT_EQ(i1->txtValue->color.a, 0.4f);
    EXPECT_FLOAT_EQ(i1->imgIcon->color.a, 0.4f);
    EXPECT_FLOAT_EQ(i3->txtValue->color.a, 1.0f);
    race->theSouCur_Area->Area_So1 = 150;  // exactly enough
    // The new holding shows only after another check, which must also bring a pale item back to
    // full opacity.
    price->CheckByPlayerStatus();
    EXPECT_FLOAT_EQ(i1->txtValue->color.a, 1.0f);
}

TEST(UiNumbersTest, WholeNumbersWithTheLanguagesThousandsSeparator) {
    // The values sit on the edges of grouping: 999 takes no separator, 1005 keeps the zeros inside
    // its group, -999 gets none after its sign, and INT64_MIN has no positive counterpart in
    // int64_t, so simply negating it would overflow.
    struct Case {
        int64_t v;
        const char* english;
        const char* turkish;
    } cases[] = {{0, "0", "0"},
                 {999, "999", "999"},
                 {1000, "1,000", "1.000"},
                 {1005, "1,005", "1.005"},
                 {-999, "-999", "-999"},
                 {-1500, "-1,500", "-1.500"},
                 {1000000, "1,000,000", "1.000.000"},
                 {INT64_MIN, "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ih::UiNumbers::Whole(c.v, ih::LangType::ENGLISH), c.english) << c.v;
        EXPECT_EQ(ih::UiNumbers::Whole(c.v, ih::LangType::TURKISH), c.turkish) << c.v;
    }
    // An unknown language writes as English.
    EXPECT_EQ(ih::UiNumbers::Whole(7000, 99), "7,000");
}

}  // namespace
