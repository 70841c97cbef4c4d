#pragma once
// Advertising: at every area start one MbvAdsItem under the area's "genoAll" group, which
// initialises the advertising service and shows its placements on request.

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvAdsItem;

class PrsCore_Ads : public ServiceBase {
  public:
    PrsCore_Ads() : ServiceBase("PrsCore_Ads") {}

    void ResetComp(int prmSceneType) override;
    void AddAdsItem(eng::GameObject* goParent);

    eng::Weak<MbvAdsItem> scrAdsItem;
};

}  // namespace ih
