#include "level/cards/HandBook_SouItem.h"

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"

void HandBook_SouItem::Init(engine::SpritePtr sprite, bool isLock, int id) {
    LevelChoose_BaseItem::Init(std::move(sprite), isLock, id);
    souID = id;
    isSouLock = isLock;
    cfg = nullptr;
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SouvenirCFGDataAsset>() : nullptr;
    if (table && id >= 0 && id < static_cast<int>(table->_SouvenirCfgs.size()))
        cfg = &table->_SouvenirCfgs[static_cast<size_t>(id)];
    else
        engine::Log::Error("HandBook_SouItem: 未找到纪念品配置！id:" + std::to_string(id));
    engine::Image* img = Img_Target();
    if (img) img->SetColor({1, 1, 1, 1});
    if (engine::Text* title = Txt_Title()) {
        if (cfgs) title->SetFontName(cfgs->GetCurrentLanguageFont());
        title->SetText(cfg ? cfg->souvenirName : std::string());
    }
    engine::Node* badge = AlreadyGot_Img();
    if (badge) badge->SetActive(true);
    if (isLock) {
        GetNode()->SetAsLastSibling();
        if (img) img->SetColor({0, 0, 0, 0.5f});
        if (badge) badge->SetActive(false);
    }
}

engine::Image* HandBook_SouItem::Img_Target() {
    return TargetAt("kuangdi/target");
}

void HandBook_SouItem::InitBtn() {
    engine::Button* btn = Btn_Item();
    if (!btn) return;
    btn->ReplaceClickListeners(engine::Guard(this, [this] {
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        if (!popups || !level) return;
        if (HandBookTC_Level* book = popups->GetHandBookTC_LevelTC())
            book->Z_BtnCLick_CloseWindow(true);
        if (SouInfoTC_Level* card = popups->GetSouInfoTC_LevelTC())
            card->OpenWindow(level->GetSouRelativeID(souID), nullptr);
    }));
}

QV_COMPONENT(HandBook_SouItem);
