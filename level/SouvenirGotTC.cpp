/*
 * Shows a taken souvenir with its gold, adds a VIP's extra share to the player's saved gold, and
 * refuses to close until a timer has run. OpenWindow starts that timer; its end sets isCanClose,
 * the gate that CloseWindw checks before it hides the window and hands control back to the caller
 * and the level.
 */
#include "level/SouvenirGotTC.h"

#include <sstream>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DelegetCFG.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/PassCollectBox.h"
#include "level/PopupParts.h"

namespace {

// The platform's default decimal form of a float: no trailing zeros.
std::string Decimal(float v) {
    // The stream's default precision keeps six significant digits: 12.5 stays "12.5", where
    // std::to_string would give "12.500000".
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void SouvenirGotTC::OnCreate() {
    engine::Node* root = GetNode();
    popup::Part(shadeObj, root, "shade");
    popup::Part(mainObj, root, "main");
    popup::Part(showObj, root, "main/show");
    popup::Part(showImage, root, "main/show/img");
    popup::Part(titleText, root, "main/show/title");
    popup::Part(goldText, root, "main/show/gold");
    popup::Part(ewaiVIPText, root, "main/show/vip");
    popup::Part(closeButtonObj, root, "main/close");
    popup::Part(objImg_Close, root, "main/closeHint");
    popup::SetShown(shadeObj, false);
    popup::SetShown(mainObj, false);
}

void SouvenirGotTC::OpenWindow(engine::SpritePtr sprite, std::string title, int getMoney,
                               std::function<void()> obj) {
    isCanClose = false;
    // A timer left from an earlier opening would otherwise unlock this one too soon.
    amSeq.Kill();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ChangeStateImediate(nullptr);
    closeCallBack = std::move(obj);

    popup::SetShown(shadeObj, true);
    popup::SetShown(mainObj, true);
    popup::SetShown(showObj, true);
    popup::SetShown(objImg_Close, false);
    if (engine::Image* img = showImage.Get()) img->SetSprite(std::move(sprite));
    if (engine::Text* t = titleText.Get()) t->SetText(std::move(title));

    // A VIP's extra share of the souvenir's gold; the bar has paid the rest.
    float share = 0;
    DataManager* data = DataManager::Instance();
    if (data && data->localSaveStruct.vipDataAsset.becameVIP) {
        CFGMananger* cfg = CFGMananger::Instance();
        if (auto* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr)
            share = table->vipSouGoldPrecentage;
    }
    // The cast drops the fraction: a share of 0.25 on 50 gold is 12.5 and credits 12.
    const int extra = static_cast<int>(share * static_cast<float>(getMoney));
    if (data && extra != 0) data->localSaveStruct.PlayerDataAsset.goldCount += extra;
    if (engine::Text* t = goldText.Get()) t->SetText(info[1] + std::to_string(getMoney));
    if (engine::Text* t = ewaiVIPText.Get())
        t->SetText(info[0] + Decimal(share * static_cast<float>(getMoney)));

    // When the delay ends, the close hint appears and CloseWindw begins to respond, both in the
    // same step.
    amSeq = PXUtils::TimeTween(kCloseAfter, {}, [this] {
                popup::SetShown(objImg_Close, true);
                isCanClose = true;
            }).SetTarget(this);
}

void SouvenirGotTC::CloseWindw() {
    if (!isCanClose) return;
    // Cleared first, so a second press, or a call made from the caller's action, returns at once.
    isCanClose = false;
    amSeq.Kill();
    // Hidden before the action runs, so a pop-up that the action opens again stays shown.
    popup::SetShown(shadeObj, false);
    popup::SetShown(mainObj, false);
    if (closeCallBack) {
        // The copy keeps the running action alive if a new OpenWindow replaces closeCallBack.
        auto cb = closeCallBack;
        cb();
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->StartSCTSGuide();
}

bool SouvenirGotTC::IsOpen() const {
    return popup::IsShown(mainObj);
}
