/*
 * Builds the portal dialog once and brings it up to date at each opening. InitComp makes the
 * frame, the texts and one item for each portal in the district's list, so a portal has an item
 * only if it is in that list when AddAllPortals runs. ShowComp pauses the game, notes the portal
 * touched and lets CheckByStatus give the items their status. HideComp ends that pause; the close
 * button reaches it, and so does an item after a teleport.
 */
#include "game/ui/Mbv_Ui_Portal.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_PortalItem.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiDialogFrame.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kCover{0.0f, 0.0f, 0.0f, 0.75f};
constexpr glm::vec4 kHeader{1.0f, 1.0f, 1.0f, 0.8f};
constexpr glm::vec4 kItemBack{0.6f, 0.6f, 0.6f, 0.75f};
constexpr int kItemsPerRow = 5;
constexpr float kItemGap = 5.0f;
constexpr float kItemMargin = 10.0f;

}  // namespace

void Mbv_Ui_Portal::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    rectT = eng::RectTransform::of(gameObject());
    // The size set on the object decides the frame and the items' panel; 650 by 480 is used only
    // when there is no rect transform.
    const glm::vec2 size = rectT ? rectT->sizeDelta() : glm::vec2(650, 480);
    const UiDialogFrame frame = UiDialogFrame::Gen(&gameObject(), size, kCover);
    pnlCoverMain = frame.pnlCoverMain;
    btnClose = frame.btnClose;
    // The listener holds a weak handle, so a press after this component is gone does nothing.
    eng::Weak<Mbv_Ui_Portal> self(this);
    frame.btnClose->addListener([self] {
        if (self) self->Click_Close();
    });
    eng::GameObject* cover = frame.pnlCoverMain;

    txtHeader =
        ui->Gen_Text(cover, "txtHeader", {0, -10}, {200, 35}, kHeader, kTopCentre, kTopCentre,
                     kTopCentre, ui->fntTahomaBold, 28, eng::TextAlign::MiddleCenter, "Portal");
    const glm::vec4 green = Lib_Tools::GetColorFromHtml("#7FFF00FF");
    txtInfo1 = ui->Gen_Text(cover, "txtInfo1", {0, -40}, {530, 80}, green, kTopCentre, kTopCentre,
                            kTopCentre, ui->fntTahomaBold, 16, eng::TextAlign::MiddleCenter, "");
    Mbv_Ui_LangText::Bind(txtInfo1.get(), "PORTAL_DESC1");
    eng::GameObject* items = ui->Gen_Panel(cover, "pnlItems", {0, -60}, {size.x, size.y - 120},
                                           glm::vec4(0.0f), kCentre, kCentre, kCentre);
    pnlItems = items;
    // This text is not bound to one sentence code as txtInfo1 is, because CheckByStatus chooses
    // between two sentences each time the dialog opens.
    txtDesc2 = ui->Gen_Text(cover, "txtDesc2", {0, -370}, {530, 80}, green, kTopCentre, kTopCentre,
                            kTopCentre, ui->fntTahomaBold, 16, eng::TextAlign::MiddleCenter,
                            UiLookups::Sentence("PORTAL_DESC2A"));
    AddAllPortals(items);
}

void Mbv_Ui_Portal::AddAllPortals(eng::GameObject* goParent) {
    dicPortalItems.clear();
    const District* dis =
        AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
    // Without a loaded area or district the dialog stays without items, and CheckByStatus then
    // shows the hint for no active portal.
    if (!dis) return;
    int n = 0;
    for (const auto& portal : dis->lstDisPropPortals) {
        // An empty entry is skipped before n is raised, so it leaves no gap in the grid.
        if (!portal) continue;
        const int col = n % kItemsPerRow;
        const int row = n / kItemsPerRow;
        // Places run left to right, then down, with y negative below the top edge. With items of
        // 140 by 250, the seventh portal has n = 6, so column 1 and row 1: x = 1 * 145 + 10 = 155
        // and y = -(1 * 255) - 10 = -265.
        const float x = static_cast<float>(col) * (ccvItemWidth + kItemGap) + kItemMargin;
        const float y = -(static_cast<float>(row) * (ccvItemHeight + kItemGap)) - kItemMargin;
        // Portal ids must be unique within the district. A repeated id would take over the map
        // entry, and CheckByStatus would no longer reach the earlier item.
        dicPortalItems[portal->ccvPortalId] = Add_PortalItem(goParent, portal.get(), x, y);
        ++n;
    }
}

Mbv_Ui_PortalItem* Mbv_Ui_Portal::Add_PortalItem(eng::GameObject* goParent,
                                                 DisPropPortal* prmDisPropPortal, float prmX,
                                                 float prmY) {
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        goParent, "pnlPortalItem_" + std::to_string(prmDisPropPortal->ccvPortalId), {prmX, prmY},
        {ccvItemWidth, ccvItemHeight}, kItemBack, kTopLeft, kTopLeft, kTopLeft);
    auto* item = go->addComponent<Mbv_Ui_PortalItem>();
    item->InitComp(prmDisPropPortal, ccvItemWidth, ccvItemHeight);
    return item;
}

bool Mbv_Ui_Portal::isVisible() const {
    return gameObject().activeSelf();
}

// The pause is registered under the object's name and HideComp removes it by the same name, so the
// object must not be renamed while the dialog is open. The current portal has to be set before
// CheckByStatus, which compares every item with it.
void Mbv_Ui_Portal::ShowComp(DisPropPortal& prmDisPropPortal) {
    AppCore::thePC_GamePauser->AddPauser(gameObject().name());
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
    curDisPropPortal = &prmDisPropPortal;
    CheckByStatus();
}

void Mbv_Ui_Portal::HideComp() {
    gameObject().setActive(false);
    AppCore::thePC_GamePauser->RemovePauser(gameObject().name());
}

void Mbv_Ui_Portal::CheckByStatus() {
    if (eng::Text* t = txtHeader.get())
        t->text =
            Mbv_Ui_PortalItem::PortalName(curDisPropPortal ? curDisPropPortal->ccvPortalId : 0);
    bool anyActive = false;
    for (auto& [id, w] : dicPortalItems) {
        Mbv_Ui_PortalItem* item = w.get();
        if (!item) continue;
        // The current portal is tested first, so it is never offered as a target and does not
        // count for anyActive, even when it is active itself. If portal 1 is current and only
        // portal 1 is active, anyActive stays false and the hint becomes PORTAL_DESC2B in grey.
        if (item->theDisPropPortal == curDisPropPortal) {
            item->SetStatus_To_Current();
        } else if (item->theDisPropPortal && item->theDisPropPortal->isActive) {
            item->SetStatus_To_Active();
            anyActive = true;
        } else {
            item->SetStatus_To_InActive();
        }
    }
    if (eng::Text* t = txtDesc2.get()) {
        t->text = UiLookups::Sentence(anyActive ? "PORTAL_DESC2A" : "PORTAL_DESC2B");
        t->color = Lib_Tools::GetColorFromHtml(anyActive ? "#06EAF3" : "#ABABAB");
    }
}

}  // namespace ih
