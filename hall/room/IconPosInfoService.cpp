/*
 * Picks one of two position lists by the saved VIP state and applies it to the icons by index, so
 * entry i of a list belongs to icon i. Flash runs the same placement after a delay, and SetVIP and
 * SetNormalPos fill the lists in that same index order.
 */
#include "hall/room/IconPosInfoService.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"

void IconPosInfoService::Describe(engine::Fields<IconPosInfoService>& f) {
    using S = IconPosInfoService;
    f.Field("rect_Objects", &S::rect_Objects);
    f.Field("rect_AnChorPostion_VIP", &S::rect_AnChorPostion_VIP);
    f.Field("rect_AnChorPostion_Normal", &S::rect_AnChorPostion_Normal);
}

void IconPosInfoService::Init() {
    DataManager* data = DataManager::Instance();
    // Without a data manager the player gets the normal layout.
    const bool vip = data && data->localSaveStruct.vipDataAsset.BecameVIP();
    const std::vector<engine::Vec2>& layout =
        vip ? rect_AnChorPostion_VIP : rect_AnChorPostion_Normal;
    // An icon the layout does not place stays where it is.
    const size_t n = std::min(rect_Objects.size(), layout.size());
    for (size_t i = 0; i < n; ++i)
        if (engine::UiRect* rect = rect_Objects[i].Get())
            rect->SetAnchoredPosition3D({layout[i].x, layout[i].y, 0});
}

void IconPosInfoService::Flash() {
    PXTimes::AddTime(kFlashDelay, engine::Guard(this, [this] { Init(); }));
}

std::vector<engine::Vec2> IconPosInfoService::PresentPositions() const {
    std::vector<engine::Vec2> out;
    out.reserve(rect_Objects.size());
    // An empty handle still adds a zero entry; skipping it would shift the later positions onto
    // the wrong icons.
    for (const auto& rect : rect_Objects)
        out.push_back(rect ? rect->AnchoredPosition() : engine::Vec2{});
    return out;
}

void IconPosInfoService::SetVIP() {
    rect_AnChorPostion_VIP = PresentPositions();
}

void IconPosInfoService::SetNormalPos() {
    rect_AnChorPostion_Normal = PresentPositions();
}

QV_COMPONENT(IconPosInfoService);
