// The words on both maps read whole in every district and both languages: in the interface
// listing --dump-ui prints, no two texts of a map overlap, none touches a unit icon, and none
// passes the map's edge. The big map is checked at its usual scale and zoomed out to the whole
// district.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_summary.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/persistence/PlayerSettings.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/MiniMapLabelPlacer.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game/ui/GameFixture.h"

namespace {

struct DumpRect {
    std::string path, text;
    ih::MiniMapRect rect;
};

// The lines of the listing under a map, with their rectangles (y down, as printed).
std::vector<DumpRect> under(const std::string& prmDump, const std::string& prmMap) {
    std::vector<DumpRect> out;
    std::istringstream in(prmDump);
    std::string line;
    while (std::getline(in, line)) {
        const std::string head = "ui: cvsUi/" + prmMap;
        if (line.rfind(head, 0) != 0) continue;
        DumpRect r;
        const size_t space = line.find(' ', 4);
        r.path = line.substr(4, space - 4);
        float x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(line.c_str() + line.find("rect=") + 5, "%f,%f,%f,%f", &x, &y, &w, &h) != 4)
            continue;
        r.rect = {{x, y}, {x + w, y + h}};
        const size_t t = line.find(" text=\"");
        if (t != std::string::npos) r.text = line.substr(t + 7, line.rfind('"') - t - 7);
        out.push_back(r);
    }
    return out;
}

bool isUnitIcon(const DumpRect& prmRect) {
    return prmRect.path.find("/genoUnits/imgUnit_") != std::string::npos &&
           prmRect.path.find("/imgGoal") == std::string::npos;
}

// Every failure of the rule in one map's listing.
std::vector<std::string> faults(const std::string& prmDump, const std::string& prmMap) {
    const std::vector<DumpRect> all = under(prmDump, prmMap);
    std::vector<std::string> out;
    if (all.empty()) return {prmMap + " is not listed"};
    // The map itself, shrunk by the one-pixel rounding of the listing.
    const ih::MiniMapRect view{all.front().rect.min - 1.0f, all.front().rect.max + 1.0f};
    std::vector<const DumpRect*> texts, icons;
    for (const DumpRect& r : all) {
        if (!r.text.empty() && r.path.find("/genoAll/") != std::string::npos) texts.push_back(&r);
        if (isUnitIcon(r) && r.rect.Overlaps(view)) icons.push_back(&r);
    }
    // A pixel of rounding on each side is not an overlap.
    auto shrunk = [](const ih::MiniMapRect& r) {
        return ih::MiniMapRect{r.min + 1.0f, r.max - 1.0f};
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const DumpRect& a = *texts[i];
        if (!a.rect.Inside(view))
            out.push_back("cut at the edge: " + a.path + " \"" + a.text + "\"");
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (shrunk(a.rect).Overlaps(shrunk(texts[j]->rect)))
                out.push_back("\"" + a.text + "\" over \"" + texts[j]->text + "\"");
        for (const DumpRect* icon : icons)
            if (shrunk(a.rect).Overlaps(shrunk(icon->rect)))
                out.push_back("\"" + a.text + "\" over " + icon->path);
    }
    return out;
}

struct LabelCase {
    int ccvDistrictId;
    ih::PlayerSettings::Language ccvLanguage;
};

class MiniMapLabels : public gametest::GameFixture,
                      public ::testing::WithParamInterface<LabelCase> {
  protected:
    void TearDown() override {
        ih::PlayerSettings::Get().OverrideLanguage(ih::PlayerSettings::Language::English);
        GameFixture::TearDown();
    }
    static std::string dump() { return app::uiDumpLines(1280, 720); }
};

TEST_P(MiniMapLabels, ReadWholeOnBothMaps) {
    ih::PlayerSettings::Get().OverrideLanguage(GetParam().ccvLanguage);
    open(GetParam().ccvDistrictId);
    // Every hive destroyed: their lines pause and count down on the maps, beside the region
    // names (in district 1 the countdown once lay right over "Great Hive").
    run(1.0f);
    const auto& lines =
        ih::AppCore::thePC_ScnArea->theDistrict->enDisPropRace.lstDisPropMissionLines;
    // The car beside the first hive, so that its countdown and its region are both in view.
    if (!lines.empty() && lines.front())
        ih::PrsCore_ScnArea::SetUnitPos(car(), lines.front()->vecPos + glm::vec3(-12, 0, 0), 90.0f);
    for (const auto& ml : lines)
        if (ih::MbvUnit* centre = ml ? ml->scrUnit.get() : nullptr)
            ih::AppCore::thePC_Units->ProcessDestroyUnit(centre);
    run(4.0f);
    const std::string small = dump();
    // The countdown and the region's name both show.
    if (GetParam().ccvDistrictId == 1) {
        const size_t info = small.find("/txtInfo rect=");
        ASSERT_NE(info, std::string::npos);
        EXPECT_LT(small.find("text=", info), small.find('\n', info)) << "countdown left out";
        const size_t region = small.find("/goRegion_1/txtLabel rect=");
        ASSERT_NE(region, std::string::npos);
        EXPECT_LT(small.find("text=", region), small.find('\n', region)) << "region left out";
    }
    for (const std::string& f : faults(small, "pnlMiniMap_Small/")) ADD_FAILURE() << f;

    ui()->Click_MiniMap();
    run(1.5f);
    for (const std::string& f : faults(dump(), "pnlMiniMap_Big/")) ADD_FAILURE() << "big: " << f;
    ih::Mbv_Ui_MiniMap* big = ui()->scr_Ui_MiniMap_Big.get();
    big->Set_Zoom(0.0f);  // as far out as it goes: the whole district
    run(1.5f);
    EXPECT_FLOAT_EQ(big->ccvZoom, big->Get_FitZoom());
    for (const std::string& f : faults(dump(), "pnlMiniMap_Big/"))
        ADD_FAILURE() << "big, whole district: " << f;
}

INSTANTIATE_TEST_SUITE_P(Districts, MiniMapLabels,
                         ::testing::Values(LabelCase{1, ih::PlayerSettings::Language::English},
                                           LabelCase{1, ih::PlayerSettings::Language::Turkish},
                                           LabelCase{2, ih::PlayerSettings::Language::English},
                                           LabelCase{2, ih::PlayerSettings::Language::Turkish},
                                           LabelCase{3, ih::PlayerSettings::Language::English},
                                           LabelCase{3, ih::PlayerSettings::Language::Turkish}),
                         [](const auto& info) {
                             return "District" + std::to_string(info.param.ccvDistrictId) +
                                    (info.param.ccvLanguage == ih::PlayerSettings::Language::Turkish
                                         ? "Turkish"
                                         : "English");
                         });

}  // namespace
