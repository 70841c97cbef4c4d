// The minimap's view: the big map's zoom (buttons, the mouse wheel, a pinch) and free panning,
// the revive points and the route to the nearest commander it shows, and the placing of every
// label of both maps so that each one shown reads whole, apart from the others and the icons.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/input/input.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/races/PrsCore_Races.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/ui/MiniMapLabelPlacer.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"

namespace ih {

using M = MiniMapLayout;

namespace {

// The rectangle of an element in the map's own units (y up, origin at the map's pivot).
MiniMapRect rectIn(const eng::GameObject& prmMap, const eng::GameObject& prmGo) {
    const eng::RectTransform* rt = eng::RectTransform::of(prmGo);
    const eng::UiRect r = rt ? rt->rect() : eng::UiRect{};
    const glm::mat4 m =
        prmMap.transform().worldToLocalMatrix() * prmGo.transform().localToWorldMatrix();
    // All four corners are needed once an element is turned. A square from -5 to 5 turned by 45
    // degrees reaches about 7.07 each way, while its min and max corners alone would both land at
    // x 0 and give no width.
    const glm::vec2 corners[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    MiniMapRect out{glm::vec2(m * glm::vec4(corners[0], 0, 1)), glm::vec2(0.0f)};
    out.max = out.min;
    for (const glm::vec2& c : corners) {
        const glm::vec2 p(m * glm::vec4(c, 0, 1));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

// A text's rectangle shrunk to the words it shows (lines broken as its width breaks them), so
// that a label claims only the room its words take.
void fitToWords(eng::Text& prmText, float prmMaxWidth) {
    const eng::TextMeasurer& m = eng::ui().textMeasurer();
    const auto lines = eng::breakLines(prmText.text, prmText.wrap ? prmMaxWidth : 0.0f,
                                       prmText.font, prmText.fontSize, m);
    float widest = 0.0f;
    for (const std::string& l : lines)
        widest = std::max(widest, m.lineWidth(l, prmText.font, prmText.fontSize));
    const float h = m.lineHeight(prmText.font, prmText.fontSize) *
                    static_cast<float>(std::max<size_t>(lines.size(), 1));
    eng::RectTransform* rt = eng::RectTransform::of(prmText.gameObject());
    // The width is capped before the padding is added: with a limit of 100 and padding of 4, words
    // 80 wide give 84 and words 130 wide give 104.
    const glm::vec2 size(std::min(widest, prmMaxWidth) + M::ccvLabelPad, h + M::ccvLabelPad);
    if (rt && rt->sizeDelta() != size) rt->setSizeDelta(size);
}

}  // namespace

// ---- Zoom and view ----

float Mbv_Ui_MiniMap::Get_FitZoom() const {
    // The lowest zoom allowed shows the whole district with a margin, but is no more than 1. A
    // span of 2000 by 1000 in a view of 800 by 600 fits at min(0.4, 0.6), and a margin of 0.9
    // makes that 0.36. No district or a zero span gives 1.
    const District* d = CurrentDistrict();
    if (!d) return 1.0f;
    const glm::vec2 span = glm::abs(d->vecBorderB - d->vecBorderA) * ccvRatio;
    if (span.x <= 0.0f || span.y <= 0.0f) return 1.0f;
    const glm::vec2 view = ViewSize();
    return std::min(1.0f, M::ccvFitMargin * std::min(view.x / span.x, view.y / span.y));
}

glm::vec2 Mbv_Ui_MiniMap::ViewSize() const {
    const eng::RectTransform* rt = eng::RectTransform::of(gameObject());
    // With no rectangle or a side of zero, the set width and height stand in, so that Get_FitZoom
    // does not come out as 0 from an empty view.
    const glm::vec2 size = rt ? rt->size() : glm::vec2(ccvWidth, ccvHeight);
    return size.x > 0.0f && size.y > 0.0f ? size : glm::vec2(ccvWidth, ccvHeight);
}

glm::vec2 Mbv_Ui_MiniMap::Get_ContentMid() const {
    // Gives the content point under the map's middle in unzoomed map units. With no offset, a
    // position of (-300, 100) at zoom 2 means the point (150, -50).
    const eng::GameObject* all = genoAll.get();
    const glm::vec3 p = all ? all->transform().localPosition() : glm::vec3(0.0f);
    return (-glm::vec2(p) - glm::vec2(vecOffset)) / ccvZoom;
}

void Mbv_Ui_MiniMap::Set_ContentMid(const glm::vec2& prmMid) {
    if (eng::GameObject* all = genoAll.get())
        eng::RectTransform::of(*all)->setLocalPosition(getPos_By_Center({prmMid, 0.0f}));
}

void Mbv_Ui_MiniMap::Set_Zoom(float prmZoom) {
    const float zoom = std::clamp(prmZoom, Get_FitZoom(), M::ccvMaxZoom);
    eng::GameObject* all = genoAll.get();
    if (!all) return;
    // The point under the map's middle stays there.
    const glm::vec2 mid = Get_ContentMid();
    // The middle had to be read while ccvZoom still held the old value, because Get_ContentMid
    // divides by it; Set_ContentMid then places that point under the new zoom.
    ccvZoom = zoom;
    all->transform().setLocalScale({zoom, zoom, 1.0f});
    Set_ContentMid(mid);
    // Keeping the middle can leave the view past the district's edge after zooming out, so the
    // position is clamped last.
    if (eng::RectTransform* rt = eng::RectTransform::of(*all))
        rt->setLocalPosition(ClampToDistrict(all->transform().localPosition()));
    Arrange_Labels();
}

void Mbv_Ui_MiniMap::Click_ZoomIn() {
    Set_Zoom(ccvZoom * M::ccvZoomStep);
}

void Mbv_Ui_MiniMap::Click_ZoomOut() {
    Set_Zoom(ccvZoom / M::ccvZoomStep);
}

void Mbv_Ui_MiniMap::update() {
    if (!isBig() || !gameObject().activeInHierarchy()) return;
    const eng::Input& in = eng::input();
    // The step is raised to the scroll amount, so a scroll of 2 equals two button clicks and a
    // negative amount divides: with a step of 1.2, -1 gives a factor of 1 / 1.2.
    if (in.scrollDelta() != 0.0f) Set_Zoom(ccvZoom * std::pow(M::ccvZoomStep, in.scrollDelta()));
    // Two fingers: the map grows and shrinks with the distance between them.
    if (in.touchCount() >= 2) {
        // The first frame with two fingers only stores their distance and the zoom. Later frames
        // scale that stored zoom, so rounding does not build up: a start of 200 at zoom 1 and a
        // distance of 300 now give 1.5.
        const float d = glm::length(in.touch(0).position - in.touch(1).position);
        if (ccvPinchStart > 0.0f && d > 0.0f) Set_Zoom(ccvPinchZoom * d / ccvPinchStart);
        if (ccvPinchStart <= 0.0f) {
            ccvPinchStart = d;
            ccvPinchZoom = ccvZoom;
        }
        mmDrag.isDraging = false;
    } else {
        // With fewer than two fingers the start is forgotten, and the next pinch measures afresh.
        ccvPinchStart = 0.0f;
    }
}

void Mbv_Ui_MiniMap::ApplyCounterScale() {
    // Icons and words keep their size whatever the zoom; the ground, roads, walls and range
    // circles scale with the map.
    const glm::vec3 keep(1.0f / ccvZoom, 1.0f / ccvZoom, 1.0f);
    for (eng::GameObject* layer :
         {genoUnits.get(), genoRegions.get(), genoPortals.get(), genoDesc.get(), genoRoute.get()}) {
        if (!layer) continue;
        for (size_t i = 0; i < layer->childCount(); ++i)
            layer->child(i)->transform().setLocalScale(keep);
    }
    if (eng::GameObject* lines = genoMisionLines.get())
        for (size_t i = 0; i < lines->childCount(); ++i)
            for (const char* name : {"txtInfo", "imgRevivePoint"})
                if (eng::GameObject* go = lines->child(i)->findChild(name))
                    go->transform().setLocalScale(keep);
}

void Mbv_Ui_MiniMap::Gen_ZoomButton(const std::string& prmName, const glm::vec2& prmPos,
                                    const std::string& prmLabel, eng::Weak<eng::Button>& prmField,
                                    void (Mbv_Ui_MiniMap::*prmClick)()) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    const glm::vec2 topLeft{0.0f, 1.0f};
    eng::Button* b = ui->Gen_Button(&gameObject(), prmName, prmPos, M::vecZoomSize,
                                    M::colZoomButton, topLeft, topLeft, topLeft, "");
    eng::Text* t = ui->Gen_Text(&b->gameObject(), "txtLabel", {0, 0}, M::vecZoomSize, M::colWhite,
                                {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, ui->fntTahomaBold,
                                M::ccvZoomFontSize, eng::TextAlign::MiddleCenter, prmLabel);
    t->raycastTarget = false;
    // The listener holds the map weakly, so a click that comes after the map is gone does nothing.
    eng::Weak<Mbv_Ui_MiniMap> self(this);
    b->addListener([self, prmClick] {
        if (self) (self.get()->*prmClick)();
    });
    prmField = b;
}

void Mbv_Ui_MiniMap::Add_GoalMark(Mbv_Ui_MiniMapItem& prmItem, float prmIconSize) {
    // A white-rimmed red diamond over the icon, see-through enough to show the icon beneath.
    const float s = prmIconSize * M::ccvGoalMarkScale / 1.41421356f;
    // A square's diagonal is its side times the square root of 2, so the division makes the
    // diamond's full width the icon's size times the mark's scale: 20 at a scale of 1 gives a side
    // of about 14.1 and a diagonal of 20.
    eng::GameObject* rim =
        NewPanel(&prmItem.gameObject(), "imgGoal", {0, 0}, glm::vec2(s), M::colWhite);
    eng::GameObject* core =
        NewPanel(rim, "imgGoalCore", {0, 0}, glm::vec2(s - 2.0f * M::ccvGoalMarkRim), M::colGoal);
    core->getComponent<eng::Image>()->color.a = 0.6f;
    rim->getComponent<eng::Image>()->color.a = 0.9f;
    // The mark inherits the icon's turn, so that turn is taken off: an icon at 30 gives the mark
    // 15, and together they make 45.
    rim->transform().setLocalRotation(eng::quatFromEuler({0, 0, 45.0f - prmItem.vecRot.z}));
    prmItem.goGoalMark = rim;
}

// ---- Revive points and the route ----

void Mbv_Ui_MiniMap::Refresh_Route() {
    // Lays a row of dots from the player's vehicle to the nearest deciding unit, and hides the
    // layer when the vehicle, the races service or such a unit is missing. A goal is only looked
    // for with a vehicle, so car needs no further check below.
    eng::GameObject* layer = genoRoute.get();
    if (!layer) return;
    const User* user = AppCore::theUser;
    const MbvVehicle* car = user ? user->scrVehicle.get() : nullptr;
    const MbvUnit* goal =
        car && AppCore::thePC_Races
            ? AppCore::thePC_Races->Get_Nearest_DecidingUnit(car->transform().position())
            : nullptr;
    layer->setActive(goal != nullptr);
    if (!goal) return;
    const glm::vec3 from = getPos_By_Ratio(car->transform().position());
    const glm::vec3 to = getPos_By_Ratio(goal->transform().position());
    if (layer->childCount() == 0)
        for (int i = 0; i < M::ccvRouteDots; ++i)
            NewPanel(layer, "imgRouteDot_" + std::to_string(i), {0, 0}, M::vecRouteDot, M::colGoal);
    for (size_t i = 0; i < layer->childCount(); ++i) {
        // Counting from 1 and dividing by one more than the number of dots keeps both ends free: 4
        // dots stand at 0.2, 0.4, 0.6 and 0.8 of the way.
        const float t = (static_cast<float>(i) + 1.0f) / (M::ccvRouteDots + 1.0f);
        eng::RectTransform::of(*layer->child(i))->setLocalPosition(from + (to - from) * t);
    }
}

// ---- Labels ----

void Mbv_Ui_MiniMap::FitDescBox(eng::GameObject& prmBox, const eng::Text& prmHeader) {
    // A description's reward row starts under its words however many lines they take, and the
    // box holds both.
    eng::GameObject* price = prmBox.findChild("pnlPrice");
    eng::RectTransform* boxRt = eng::RectTransform::of(prmBox);
    const eng::RectTransform* headerRt = eng::RectTransform::of(prmHeader.gameObject());
    if (!price || !boxRt || !headerRt) return;
    // Heights here are depths below the box's top, so y positions change sign: a header at y -4
    // that is 30 high ends at 34.
    const float wordsBottom = -M::vecHeaderPos.y + headerRt->sizeDelta().y;
    eng::RectTransform* priceRt = eng::RectTransform::of(*price);
    const glm::vec2 at = priceRt->anchoredPosition();
    // The row is pushed down when the words reach it, and is not pulled up: at y -25, with words
    // ending at 34 and a gap of 4, it moves to -38.
    const float priceTop = std::max(-at.y, wordsBottom + M::ccvLabelGap);
    if (-at.y != priceTop) priceRt->setAnchoredPosition({at.x, -priceTop});
    // The reward row's size is multiplied by its scale, as that is the room it fills. The box
    // grows to hold it but is not shrunk.
    const float height = priceTop + M::vecIndPriceSize.y * M::ccvIndPriceScale + M::ccvLabelGap;
    const glm::vec2 size = boxRt->sizeDelta();
    if (height > size.y) boxRt->setSizeDelta({size.x, height});
}

// Hides a label by disabling its graphics and leaves its object active, because Arrange_Labels
// passes over inactive labels and would not give it another try. The graphics switched off are
// remembered, so those disabled for another reason stay off when the label returns.
void Mbv_Ui_MiniMap::SetLabelShown(eng::GameObject& prmLabel, bool prmIsShown) {
    auto it = std::find_if(lstHiddenLabels.begin(), lstHiddenLabels.end(),
                           [&](const HiddenLabel& h) { return h.goLabel.get() == &prmLabel; });
    if (prmIsShown) {
        if (it == lstHiddenLabels.end()) return;
        for (auto& g : it->lstGraphics)
            if (eng::Graphic* graphic = g.get()) graphic->setEnabled(true);
        lstHiddenLabels.erase(it);
        return;
    }
    if (it == lstHiddenLabels.end()) {
        lstHiddenLabels.push_back({&prmLabel, {}});
        it = std::prev(lstHiddenLabels.end());
    }
    std::vector<eng::Graphic*> graphics;
    prmLabel.getComponentsInChildren(graphics);
    for (eng::Graphic* g : graphics)
        if (g->enabled()) {
            g->setEnabled(false);
            it->lstGraphics.emplace_back(g);
        }
}

// Runs one pass over the map's labels: records of destroyed labels go, sizes are countered against
// the zoom, icons and buttons are taken as obstacles, and the labels are then placed one by one,
// with those that find no room hidden. Each pass starts again from the labels' own places, so
// repeated passes do not drift.
void Mbv_Ui_MiniMap::Arrange_Labels() {
    isLabelsDirty = false;
    auto gone = [](const auto& e) { return !e.goLabel; };
    lstLabelHomes.erase(std::remove_if(lstLabelHomes.begin(), lstLabelHomes.end(), gone),
                        lstLabelHomes.end());
    lstHiddenLabels.erase(std::remove_if(lstHiddenLabels.begin(), lstHiddenLabels.end(), gone),
                          lstHiddenLabels.end());
    // This has to come before measuring, since the rectangles below include the children's scale.
    ApplyCounterScale();
    eng::GameObject& map = gameObject();
    const glm::vec2 view = ViewSize();
    const eng::RectTransform* mapRt = eng::RectTransform::of(map);
    const eng::UiRect own = mapRt ? mapRt->rect() : eng::UiRect{{-view / 2.0f}, view};
    MiniMapRect viewRect{own.min + M::ccvLabelEdge, own.max() - M::ccvLabelEdge};

    // What the labels keep clear of: the unit icons in view and the big map's buttons.
    std::vector<MiniMapRect> icons;
    if (eng::GameObject* units = genoUnits.get())
        for (size_t i = 0; i < units->childCount(); ++i) {
            const eng::GameObject* icon = units->child(i);
            if (!icon->activeSelf() || icon->isDestroying()) continue;
            const MiniMapRect r = rectIn(map, *icon);
            if (r.Overlaps(viewRect)) icons.push_back(r);
        }
    for (eng::Button* b : {btnClose.get(), btnToggleDesc.get(), btnZoomIn.get(), btnZoomOut.get()})
        if (b && b->gameObject().activeSelf()) icons.push_back(rectIn(map, b->gameObject()));
    MiniMapLabelPlacer placer(viewRect, std::move(icons));

    // The labels, most important first: countdowns, then region and portal names, then the
    // mission descriptions.
    struct Label {
        eng::GameObject* goLabel;  // moved and hidden as one
        eng::Text* txtFit;         // shrunk to its words (none: the label keeps its size)
    };
    std::vector<Label> labels;
    auto children = [](eng::GameObject* layer, auto&& fn) {
        if (!layer || !layer->activeInHierarchy()) return;
        for (size_t i = 0; i < layer->childCount(); ++i)
            if (layer->child(i)->activeSelf() && !layer->child(i)->isDestroying())
                fn(*layer->child(i));
    };
    // Placing follows the order of these calls, so a label pushed earlier has first choice of
    // room. Here the text moves and not the circle it belongs to.
    children(genoMisionLines.get(), [&](eng::GameObject& go) {
        if (eng::GameObject* info = go.findChild("txtInfo"); info && info->activeSelf())
            labels.push_back({info, info->getComponent<eng::Text>()});
    });
    children(genoRegions.get(), [&](eng::GameObject& go) {
        if (eng::GameObject* txt = go.findChild("txtLabel"))
            labels.push_back({&go, txt->getComponent<eng::Text>()});
    });
    children(genoPortals.get(), [&](eng::GameObject& go) { labels.push_back({&go, nullptr}); });
    children(genoDesc.get(), [&](eng::GameObject& go) {
        // An indicator moves only its pnlDesc, so the arc and line stay at the place; a panel with
        // a txtHeader and no pnlDesc moves as a whole.
        if (eng::GameObject* desc = go.findChild("pnlDesc")) {
            labels.push_back({desc, nullptr});
        } else if (go.findChild("txtHeader")) {
            labels.push_back({&go, nullptr});
        }
    });

    for (const Label& l : labels) {
        if (l.txtFit) fitToWords(*l.txtFit, M::vecLabelSize.x);
        // The words of a group (a description's header, a portal's name) claim only their room.
        for (const char* name : {"txtHeader", "txtLabel"})
            if (eng::GameObject* words = l.txtFit ? nullptr : l.goLabel->findChild(name))
                if (eng::Text* t = words->getComponent<eng::Text>()) {
                    const eng::RectTransform* box = eng::RectTransform::of(*l.goLabel);
                    // A real box sets the width its words wrap at, while a tiny anchor panel falls
                    // back to the label width: at a label width of 120, a box of 200 gives 200 and
                    // an anchor of 2 gives 120.
                    const float width = box && box->sizeDelta().x > M::vecLabelSize.x / 2.0f
                                            ? box->sizeDelta().x
                                            : M::vecLabelSize.x;
                    fitToWords(*t, width);
                    if (std::string(name) == "txtHeader") FitDescBox(*l.goLabel, *t);
                }
        // The label's own place, kept from the first time it was placed.
        eng::RectTransform* rt = eng::RectTransform::of(*l.goLabel);
        if (!rt) continue;
        auto home = std::find_if(lstLabelHomes.begin(), lstLabelHomes.end(),
                                 [&](const LabelHome& h) { return h.goLabel.get() == l.goLabel; });
        if (home == lstLabelHomes.end()) {
            lstLabelHomes.push_back({l.goLabel, l.goLabel->transform().localPosition()});
            home = std::prev(lstLabelHomes.end());
        }
        // Going back home before measuring keeps the shifts of earlier passes from adding up, and
        // a label hidden last time gets a new chance.
        rt->setLocalPosition(home->vecHome);
        SetLabelShown(*l.goLabel, true);
        // The label's extent: its box, or for a text group the union of its parts.
        MiniMapRect at = rectIn(map, l.txtFit ? l.txtFit->gameObject() : *l.goLabel);
        if (!l.txtFit) {
            std::vector<eng::Graphic*> parts;
            l.goLabel->getComponentsInChildren(parts);
            // The first visible part replaces the label's own rectangle and does not join it, so a
            // see-through anchor panel takes no room. With no visible part, that rectangle stands.
            bool isFirst = true;
            for (eng::Graphic* g : parts) {
                if (!g->gameObject().activeInHierarchy()) continue;
                if (dynamic_cast<eng::Image*>(g) && g->color.a <= 0.0f) continue;
                const MiniMapRect r = rectIn(map, g->gameObject());
                at = isFirst ? r : MiniMapRect{glm::min(at.min, r.min), glm::max(at.max, r.max)};
                isFirst = false;
            }
        }
        // A place's shift in map units is a shift of 1 / (zoom of the label's parent) in its own.
        const eng::GameObject* parent = l.goLabel->parent();
        // This is the length of the parent's x unit vector as seen from the map; w is 0 so that
        // the parent's position plays no part. Under a zoom of 2 it is 2.
        const float parentScale =
            parent ? glm::length(glm::vec3(map.transform().worldToLocalMatrix() *
                                           parent->transform().localToWorldMatrix() *
                                           glm::vec4(1, 0, 0, 0)))
                   : 1.0f;
        const std::vector<glm::vec2> offsets =
            MiniMapLabelPlacer::Offsets(at.max - at.min, M::ccvLabelGap);
        std::vector<MiniMapRect> candidates;
        for (const glm::vec2& o : offsets) candidates.push_back(at.Moved(o));
        const int chosen = placer.Place(candidates);
        // A negative choice means that none of the candidate places was free, so the label is
        // hidden until a later pass.
        if (chosen < 0) {
            SetLabelShown(*l.goLabel, false);
            continue;
        }
        // Offsets and candidates share their index, so the choice picks the shift as well. A shift
        // of 30 map units under a parent scaled by 2 is 15 in the parent's units; the floor of
        // 1e-6 prevents a division by zero.
        const glm::vec2 shift = offsets[static_cast<size_t>(chosen)] / std::max(parentScale, 1e-6f);
        rt->setLocalPosition(home->vecHome + glm::vec3(shift, 0.0f));
    }
}

}  // namespace ih
