#include "level/cards/CollectInfoTC_Level.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/cards/InfoCardParts.h"
#include "level/popups/PopupParts.h"
#include "platform/StatisticsMgr.h"

void CollectInfoTC_Level::OnCreate() {
    infocard::HideCard(*this);
}

void CollectInfoTC_Level::OpenWindow(int specialID, std::function<void()> cb) {
    isCanClose = false;
    callBack = std::move(cb);
    nowSpecialID = specialID;
    SetScrollPos(1);

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int absoluteID = specialID + (level ? level->levelID : 0) * 8;
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    const SpecialtyCFG* row = nullptr;
    if (table && absoluteID >= 0 && absoluteID < static_cast<int>(table->_SpecialtyCfgs.size()))
        row = &table->_SpecialtyCfgs[static_cast<size_t>(absoluteID)];
    else
        engine::Log::Error("CollectInfoTC_Level: 未找到特产配置！id:" + std::to_string(absoluteID));
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tc_xq_n_level", std::to_string(absoluteID));

    if (engine::Image* img = img_Sou_Normal.Get())
        img->SetSprite(level ? level->BaseIdGetCollectSprite(specialID) : nullptr);
    infocard::SetProductTexts(txt_Title.Get(), txt_SpeDes.Get(), row);

    openSeq_.Kill();
    openSeq_ = infocard::PlayCardOpen(this, trans_ImgContent.Get(), infocard::kProductFrom);
}

void CollectInfoTC_Level::Close() {
    openSeq_.Kill();
    infocard::HideCard(*this);
    nowSpecialID = -1;
    if (callBack) {
        auto cb = callBack;
        cb();
    }
}

void CollectInfoTC_Level::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    Close();
}

void CollectInfoTC_Level::Z_CLoseWinowWhite() {
    if (!isCanClose) return;
    isCanClose = false;
    Close();
}

void CollectInfoTC_Level::SetScrollPos(float value) {
    infocard::SetScrollPos(scroll_SpecialDes.Get(), value);
}

bool CollectInfoTC_Level::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(CollectInfoTC_Level);
