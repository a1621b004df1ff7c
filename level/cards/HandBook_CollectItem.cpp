#include "level/cards/HandBook_CollectItem.h"

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"

void HandBook_CollectItem::Init(engine::SpritePtr sprite, bool isLock, int id) {
    LevelChoose_BaseItem::Init(std::move(sprite), isLock, id);
    collectID = id;
    isLockSpe = isLock;
    cfg = nullptr;
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    if (table && id >= 0 && id < static_cast<int>(table->_SpecialtyCfgs.size()))
        cfg = &table->_SpecialtyCfgs[static_cast<size_t>(id)];
    else
        engine::Log::Error("HandBook_CollectItem: 未找到特产配置！id:" + std::to_string(id));
    if (engine::Text* title = Txt_Title()) {
        if (cfgs) title->SetFontName(cfgs->GetCurrentLanguageFont());
        title->SetText(cfg ? cfg->specialtyName : std::string());
    }
    engine::Image* img = Img_Target();
    if (img) img->SetColor({1, 1, 1, 1});
    if (isLock) {
        GetNode()->SetAsLastSibling();
        if (img) img->SetColor({0, 0, 0, 0.5f});
    }
}

void HandBook_CollectItem::InitBtn() {
    engine::Button* btn = Btn_Item();
    if (!btn) return;
    btn->ReplaceClickListeners(engine::Guard(this, [this] {
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        if (!popups || !level) return;
        if (CollectInfoTC_Level* card = popups->GetCollectInfoTC_LevelTC())
            card->OpenWindow(collectID - level->levelID * 8, nullptr);
    }));
}

QV_COMPONENT(HandBook_CollectItem);
