// On a phone-sized touch screen every button the interface shows is drawn at least 48 CSS
// pixels (9 mm) on its shorter side, as --dump-ui lists it, in play and in the dialogs, with no
// two buttons over each other and none over the helm; the market and menu buttons stand above
// the helm, not under it. A desktop window keeps the layout exactly, also after the window was
// phone-sized a while.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/run_summary.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_system.h"
#include "game/rules/GameEnums.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "tests/game/ui/GameFixture.h"

namespace {

struct Screen {
    const char* ccvName;
    int width, height;  // screen pixels
    float ratio;        // screen pixels per CSS pixel
};

struct Listed {
    std::string path;
    float x, y, w, h;  // reference units, y down
    bool button;
};

std::vector<Listed> listing(const std::string& prmDump) {
    std::vector<Listed> out;
    std::istringstream in(prmDump);
    std::string line;
    while (std::getline(in, line)) {
        const size_t rect = line.find(" rect=");
        if (line.rfind("ui: ", 0) != 0 || rect == std::string::npos) continue;
        Listed l;
        l.path = line.substr(4, rect - 4);
        if (std::sscanf(line.c_str() + rect + 6, "%f,%f,%f,%f", &l.x, &l.y, &l.w, &l.h) != 4)
            continue;
        l.button = line.size() >= 7 && line.compare(line.size() - 7, 7, " button") == 0;
        out.push_back(l);
    }
    return out;
}

bool overlap(const Listed& a, const Listed& b) {
    // A unit of rounding on each side is not an overlap.
    return a.x + 1 < b.x + b.w - 1 && b.x + 1 < a.x + a.w - 1 && a.y + 1 < b.y + b.h - 1 &&
           b.y + 1 < a.y + a.h - 1;
}

class PhoneLayout : public gametest::GameFixture, public ::testing::WithParamInterface<Screen> {
  protected:
    void TearDown() override {
        eng::setDevice(std::make_unique<eng::DesktopDevice>());
        GameFixture::TearDown();
    }
    static void useScreen(int prmWidth, int prmHeight, float prmRatio, bool prmTouch) {
        auto d = std::make_unique<eng::DesktopDevice>();
        d->setScreenSize(prmWidth, prmHeight);
        d->setPixelRatio(prmRatio);
        d->setTouchScreen(prmTouch);
        eng::setDevice(std::move(d));
    }
    std::string dump() {
        run(0.2f);  // a frame or two to follow the screen
        return app::uiDumpLines(eng::device().screenWidth(), eng::device().screenHeight());
    }
    // What each view opens, from play, and the panel in front (empty: play itself).
    struct View {
        const char* ccvName;
        const char* ccvFront;
        std::function<void()> show;
    };
    static std::vector<View> views() {
        return {{"play", "", [] {}},
                {"main menu", "cvsUi/pnlMenuMain/", [] { ui()->Click_MenuMain(); }},
                {"big map", "cvsUi/pnlMiniMap_Big/", [] { ui()->Click_MiniMap(); }},
                {"market", "cvsUi/pnlMarket/", [] { ui()->Click_Market(); }},
                {"fight lost", "cvsUi/pnlFightResult/",
                 [] { ui()->scr_Ui_FightResult->ShowComp(ih::FightResult::LOST); }},
                {"fight won", "cvsUi/pnlFightResult/",
                 [] { ui()->scr_Ui_FightResult->ShowComp(ih::FightResult::WIN); }}};
    }
    // The buttons of the listing and everything drawn on them (their rectangles stay put).
    static std::vector<std::string> buttonLines(const std::string& prmDump) {
        std::vector<std::string> out;
        std::istringstream in(prmDump);
        std::string line;
        while (std::getline(in, line))
            if (line.find("/btn") != std::string::npos) out.push_back(line);
        return out;
    }
    static void close(const char* prmView) {
        const std::string v = prmView;
        if (v == "main menu") ui()->Click_MenuMain();
        if (v == "big map") ui()->Click_MiniMap();
        if (v == "market") ui()->scr_Ui_Market->HideComp();
        if (v.rfind("fight", 0) == 0) ui()->scr_Ui_FightResult->HideComp();
    }
};

TEST_P(PhoneLayout, EveryButtonIsDrawnAFingerWide) {
    const Screen s = GetParam();
    useScreen(s.width, s.height, s.ratio, true);
    open(1);
    // CSS pixels per reference unit: the canvas keeps its 720 units of height.
    const float css = static_cast<float>(s.height) / 720.0f / s.ratio;
    for (const View& v : views()) {
        v.show();
        const std::string name = v.ccvName, front = v.ccvFront;
        const std::vector<Listed> all = listing(dump());
        std::vector<Listed> buttons;
        for (const Listed& l : all)
            if (l.button) buttons.push_back(l);
        ASSERT_GE(buttons.size(), 6u) << name;
        // Of the panel in front (all of them in play): those are the ones a finger reaches.
        auto inFront = [&](const Listed& l) { return l.path.rfind(front, 0) == 0; };
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), inFront)) << name;
        for (const Listed& b : buttons) {
            // The listing rounds to whole units.
            EXPECT_GE((std::min(b.w, b.h) + 1.0f) * css, eng::UiSystem::kMinimumPressCss)
                << s.ccvName << ", " << name << ": " << b.path << " is " << b.w << " x " << b.h;
            for (const Listed& o : buttons)
                if (o.path < b.path && inFront(o) && inFront(b) && overlap(o, b))
                    ADD_FAILURE() << s.ccvName << ", " << name << ": " << b.path << " over "
                                  << o.path;
        }
        if (std::string(name) == "play") {
            // The helm's ring stays free, and the market and menu buttons stand above it.
            const auto helm = std::find_if(all.begin(), all.end(), [](const Listed& l) {
                return l.path == "cvsUi/pnlHelm/imgBack";
            });
            ASSERT_NE(helm, all.end());
            for (const Listed& b : buttons) EXPECT_FALSE(overlap(b, *helm)) << b.path;
            for (const Listed& b : buttons) {
                if (b.path == "cvsUi/btnMarket" || b.path == "cvsUi/btnMenuMain") {
                    EXPECT_LT(b.y + b.h, helm->y) << b.path;
                }
            }
        }
        close(v.ccvName);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneLayout,
                         ::testing::Values(Screen{"844x390 at 2", 1688, 780, 2.0f},
                                           Screen{"780x360 at 3", 2340, 1080, 3.0f},
                                           Screen{"2400x1080 at 420 dpi", 2400, 1080, 2.625f}),
                         [](const auto& prmInfo) {
                             std::string n = prmInfo.param.ccvName;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

class DesktopLayout : public PhoneLayout {};

// A desktop window (or a tablet, its shorter side over 600 CSS pixels) lays the interface out
// as its table gives it, and a window that was phone-sized gets that layout back exactly.
TEST_F(DesktopLayout, KeepsTheTableAndComesBackAfterAPhone) {
    useScreen(1280, 720, 1.0f, false);
    open(1);
    std::vector<std::vector<std::string>> desktop;
    for (const View& v : views()) {
        v.show();
        desktop.push_back(buttonLines(dump()));
        close(v.ccvName);
    }
    auto has = [](const std::vector<std::string>& prmLines, const char* prmLine) {
        return std::find(prmLines.begin(), prmLines.end(), prmLine) != prmLines.end();
    };
    EXPECT_TRUE(has(desktop[0], "ui: cvsUi/btnMarket rect=5,595,110,45 button"));
    EXPECT_TRUE(has(desktop[0], "ui: cvsUi/btnMiniMap rect=1030,180,60,60 button"));
    EXPECT_TRUE(
        has(desktop[1], "ui: cvsUi/pnlMenuMain/pnlCoverMain/btnClose rect=725,150,50,50 button"));
    EXPECT_TRUE(has(desktop[2], "ui: cvsUi/pnlMiniMap_Big/btnZoomOut rect=20,310,60,60 button"));
    // A phone, then a tablet (its shorter side 800 CSS pixels: not a phone), then the desktop.
    for (const auto& [w, h, ratio] : {std::tuple{1688, 780, 2.0f}, std::tuple{2560, 1600, 2.0f}}) {
        useScreen(w, h, ratio, true);
        for (const View& v : views()) {
            v.show();
            dump();
            close(v.ccvName);
        }
        useScreen(1280, 720, 1.0f, false);
        size_t i = 0;
        for (const View& v : views()) {
            v.show();
            EXPECT_EQ(buttonLines(dump()), desktop[i++])
                << v.ccvName << ", after " << w << "x" << h;
            close(v.ccvName);
        }
    }
}

}  // namespace
