/*
 * Stands in for an advertising network by building its own panels from interface objects in the
 * current scene. initialize() has to come first; after it, show() puts up a full-screen panel
 * whose countdown component reveals a close button, and pressing that leads through finishShow()
 * to the listener. The banner takes a shorter path, with no countdown and no finish report. Weak
 * handles to the two root objects double as the record of what is on screen, so a scene that takes
 * its panel away also makes room for the next.
 */
#include "engine/ads/local_ads.h"

#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

// Never destroyed: components that go with the last scene at exit still say goodbye to it.
AdsService*& current() {
    static AdsService* service = new LocalAds();
    return service;
}

// Drawn over every canvas of the game.
constexpr int kAdsSortingOrder = 1000;

// With equal anchors `size` is the element's real size around `pos`; with anchors {0,0} and {1,1}
// it is added to the parent's size, so zero fills the parent.
GameObject* element(GameObject* parent, const std::string& name, glm::vec2 anchorMin,
                    glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = parent->scene().createObject(name, parent);
    auto* rt = go->addComponent<RectTransform>();
    rt->setAnchorMin(anchorMin);
    rt->setAnchorMax(anchorMax);
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return go;
}

Text* label(GameObject* parent, const std::string& name, const std::string& font, float size,
            glm::vec2 pos, glm::vec2 box, const std::string& s) {
    GameObject* go = element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box);
    auto* t = go->addComponent<Text>();
    t->font = font;
    t->fontSize = size;
    t->alignment = TextAlign::MiddleCenter;
    // The X label lies over the close button, so a label that took touches could keep them from
    // the button.
    t->raycastTarget = false;
    t->text = s;
    return t;
}

GameObject* newCanvas(const std::string& name) {
    GameObject* root = currentScene().createObject(name);
    auto* canvas = root->addComponent<Canvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 1.0f;
    canvas->sortingOrder = kAdsSortingOrder;
    root->addComponent<RectTransform>();
    return root;
}

// Counts the full-screen panel down in real time and then shows its close button.
class LocalAdCountdown : public Component {
  public:
    float remaining = 0.0f;
    Weak<Text> countdown;
    Weak<GameObject> closeButton;

    void update() override {
        if (remaining <= 0.0f) return;
        remaining -= time().unscaledDeltaTime();
        if (remaining > 0.0f) {
            // Rounds up, so 2.1 seconds left still reads 3 and the text never gets to 0.
            if (Text* t = countdown.get())
                t->text = "Close in " + std::to_string(static_cast<int>(std::ceil(remaining)));
            return;
        }
        if (Text* t = countdown.get()) t->text = "";
        if (GameObject* b = closeButton.get()) b->setActive(true);
    }
};

}  // namespace

AdsService& ads() {
    return *current();
}

void setAdsService(std::unique_ptr<AdsService> service) {
    // A null service is ignored, which keeps the pointer that ads() dereferences valid.
    if (!service) return;
    // The old provider dies here, so a reference obtained from ads() earlier must not be used
    // again. Its listener is not handed over.
    delete current();
    current() = service.release();
}

// Case matters and position does not: "homeRewarded" matches, "rewardedHome" does not.
bool LocalAds::isRewardedPlacement(const std::string& placementId) {
    return placementId.find("Rewarded") != std::string::npos;
}

void LocalAds::initialize(const std::string& gameId, bool testMode) {
    initialized_ = true;
    testMode_ = testMode;
    log::info("local advertising ready (game id " + (gameId.empty() ? "unset" : gameId) +
              (testMode ? ", test mode)" : ")"));
}

bool LocalAds::isReady(const std::string& placementId) const {
    return initialized_ && !placementId.empty() && !panel_;
}

void LocalAds::show(const std::string& placementId) {
    // A refused request is silent: the listener hears neither a start nor a finish.
    if (!isReady(placementId)) return;
    GameObject* root = newCanvas("goLocalAd");
    GameObject* back = element(root, "pnlLocalAd", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // A full-screen image that catches every touch: nothing behind the panel can be pressed.
    back->addComponent<Image>()->color = {0.05f, 0.06f, 0.08f, 0.96f};
    const bool rewarded = isRewardedPlacement(placementId);
    label(back, "txtLocalAdTitle", font_, 40.0f, {0, 80}, {900, 60},
          rewarded ? "Test rewarded video" : "Test advertisement");
    label(back, "txtLocalAdPlacement", font_, 22.0f, {0, 20}, {900, 40}, placementId);
    auto* counter = back->addComponent<LocalAdCountdown>();
    counter->remaining = rewarded ? kRewardedCountdown : kInterstitialCountdown;
    counter->countdown = label(back, "txtLocalAdCountdown", font_, 24.0f, {0, -60}, {400, 40}, "");
    // Centred 50 units in from the top right corner, so the 64-unit button leaves 18 units to each
    // edge.
    GameObject* close = element(back, "btnLocalAdClose", {1, 1}, {1, 1}, {-50, -50}, {64, 64});
    auto* img = close->addComponent<Image>();
    img->color = {0.85f, 0.85f, 0.85f, 1.0f};
    auto* btn = close->addComponent<Button>();
    btn->setTargetGraphic(img);
    label(close, "txtLocalAdClose", font_, 36.0f, {0, 0}, {64, 64}, "X")->color = {0.1f, 0.1f, 0.1f,
                                                                                   1.0f};
    btn->addListener([this, placementId] { finishShow(placementId); });
    // The button has to be hidden and handed to the counter before the update() below, since a
    // long frame could use up the whole countdown in that call and reveal it.
    close->setActive(false);
    counter->closeButton = close;
    counter->update();  // the countdown text from the first frame on
    panel_ = root;
    if (listener_) listener_->onAdsShowStart(placementId);
}

void LocalAds::finishShow(const std::string& placementId) {
    if (GameObject* p = panel_.get()) p->scene().destroy(p);
    // Cleared before the listener is told, so that it may show the next placement from inside its
    // callback.
    panel_ = {};
    if (listener_) listener_->onAdsShowFinish(placementId, AdsShowResult::Completed);
}

void LocalAds::showBanner(const std::string& placementId) {
    // A banner already up stays as it is, even when another placement is asked for; hideBanner()
    // has to come first.
    if (!initialized_ || banner_) return;
    GameObject* root = newCanvas("goLocalAdBanner");
    // The only position there is: bottom centre.
    (void)position_;
    GameObject* strip = element(root, "pnlLocalAdBanner", {0.5f, 0}, {0.5f, 0}, {0, 30}, {640, 60});
    auto* img = strip->addComponent<Image>();
    img->color = {0.95f, 0.85f, 0.2f, 0.95f};
    img->raycastTarget = true;
    label(strip, "txtLocalAdBanner", font_, 22.0f, {0, 0}, {620, 50}, "Test banner: " + placementId)
        ->color = {0.1f, 0.1f, 0.1f, 1.0f};
    banner_ = root;
    if (listener_) listener_->onAdsShowStart(placementId);
}

void LocalAds::hideBanner() {
    if (GameObject* b = banner_.get()) b->scene().destroy(b);
    banner_ = {};
}

}  // namespace eng
