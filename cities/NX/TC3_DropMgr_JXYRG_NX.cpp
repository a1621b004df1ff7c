/*
 * Releases the pieces of one column in turn. OnStart collects the children's images and drop
 * components; OnUpdate counts dealyTime down while the panel's game goes on, then gives the piece
 * at index a random kind and activates it. The piece's own component does the falling.
 */
#include "cities/NX/TC3_DropMgr_JXYRG_NX.h"

#include "cities/NX/TC3_Drop_JXYRG_NX.h"
#include "cities/NX/TC_Game3_JXYRG_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"

void TC3_DropMgr_JXYRG_NX::Describe(engine::Fields<TC3_DropMgr_JXYRG_NX>& f) {
    using T = TC3_DropMgr_JXYRG_NX;
    f.Field("tC_Game3_JXYRG_NX", &T::tC_Game3_JXYRG_NX);
    f.Field("timer", &T::timer);
    f.Field("dealyTime", &T::dealyTime);
}

void TC3_DropMgr_JXYRG_NX::OnStart() {
    fourImages.clear();
    tC3_Drop_JXYRG_NXes.clear();
    for (int i = 0; i < kPieces && i < GetNode()->ChildCount(); ++i) {
        engine::Node* child = GetNode()->GetChild(i);
        fourImages.emplace_back(child->GetComponent<engine::Image>());
        tC3_Drop_JXYRG_NXes.emplace_back(child->GetComponent<TC3_Drop_JXYRG_NX>());
    }
    if (static_cast<int>(fourImages.size()) < kPieces)
        engine::Log::Error("TC3_DropMgr_JXYRG_NX: 掉落物不足4个");
    // dealyTime is used up as the running countdown, so the authored first delay is kept here for
    // ResetElement.
    _timer = dealyTime;
}

void TC3_DropMgr_JXYRG_NX::OnUpdate() {
    TC_Game3_JXYRG_NX* panel = Panel();
    if (!panel || !panel->continueGame) return;
    if (dealyTime > 0) {
        dealyTime -= engine::Time::DeltaTime();
        return;
    }
    // Later waits last timer seconds: with a first delay of 1 and a timer of 3, drops come at
    // about 1, 4 and 7 s of play.
    dealyTime = timer;
    const int kinds = static_cast<int>(panel->sprites.size());
    randomIndex = kinds > 0 ? engine::Random::Int(0, kinds) : 0;
    if (index < static_cast<int>(tC3_Drop_JXYRG_NXes.size())) {
        if (TC3_Drop_JXYRG_NX* piece = tC3_Drop_JXYRG_NXes[index].Get()) {
            // Prepared before activation: Drop passes foodType to the panel on a catch, and
            // isOnlyOne makes the piece catchable again after an earlier catch cleared it.
            piece->foodType = randomIndex;
            piece->isOnlyOne = true;
            if (engine::Image* img = fourImages[index].Get()) {
                // With no sprites both values are 0, so the test fails and the image keeps its
                // sprite instead of indexing an empty list.
                if (randomIndex < kinds) img->SetSprite(panel->sprites[randomIndex]);
                img->SetNativeSize();
            }
            piece->GetNode()->SetActive(true);
        }
    }
    // Runs 0, 1, 2, 3, 0 even with fewer children; a turn without a piece drops nothing but still
    // costs its wait.
    index = index >= kPieces - 1 ? 0 : index + 1;
}

void TC3_DropMgr_JXYRG_NX::ResetElement() {
    index = 0;
    dealyTime = _timer;
    for (const auto& h : tC3_Drop_JXYRG_NXes)
        if (TC3_Drop_JXYRG_NX* piece = h.Get()) piece->Home();
}

QV_COMPONENT(TC3_DropMgr_JXYRG_NX);
