/*
 * Fills and animates a product card and reports its openings to statistics. OpenWindow stores the
 * callback, finds the product's row, sets picture and texts and starts the opening sequence, whose
 * end sets isCanClose. Z_BtnClick_CLoseWindow closes at once, Z_CLoseWinowWhite only when
 * isCanClose is set. Both go through Close, which hides the card and then runs the callback.
 */
#include "level/CollectInfoTC_Level.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "engine/core/Log.h"
#include "foundation/AudioSourceManager.h"
#include "level/InfoCardAnim.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"
#include "platform/StatisticsMgr.h"

void CollectInfoTC_Level::OnCreate() {
    engine::Node* root = GetNode();
    popup::Part(main, root, "main");
    popup::Part(zhezhao, root, "zhezhao");
    popup::Part(canvansGroup, root, "main");
    popup::Part(obj_Close, root, "main/btn_Close");
    popup::Part(trans_ImgContent, root, "main/img");
    popup::Part(img_Sou_Normal, root, "main/img/img_Sou");
    popup::Part(txt_Title, root, "main/txt_Title");
    popup::Part(txt_SpeDes, root, "main/scroll/content/txt_SpeDes");
    popup::Part(scroll_SpecialDes, root, "main/scroll");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void CollectInfoTC_Level::OpenWindow(int specialID, std::function<void()> cb) {
    // Reset here because closing by the button leaves the flag as it was, and an old true would
    // let the new opening be cut short.
    isCanClose = false;
    callBack = std::move(cb);
    nowSpecialID = specialID;
    SetScrollPos(1);

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Rows lie in blocks of 8 per level: level 2 and product 3 give 3 + 2 * 8 = 19. Without a
    // level the id is used as if the level were 0.
    const int absoluteID = specialID + (level ? level->levelID : 0) * 8;
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* table = cfgs ? cfgs->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    // Stays null when the table is missing or the id is out of range. That is logged, and the card
    // still opens, with empty texts.
    const SpecialtyCFG* row = nullptr;
    if (table && absoluteID >= 0 && absoluteID < static_cast<int>(table->_SpecialtyCfgs.size()))
        row = &table->_SpecialtyCfgs[static_cast<size_t>(absoluteID)];
    else
        engine::Log::Error("CollectInfoTC_Level: 未找到特产配置！id:" + std::to_string(absoluteID));
    // Sent with the absolute id, even when no row was found.
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tc_xq_n_level", std::to_string(absoluteID));

    // The picture is looked up by the relative id, unlike the texts. Without a level the sprite is
    // cleared, so the previous product's picture does not stay.
    if (engine::Image* img = img_Sou_Normal.Get())
        img->SetSprite(level ? level->BaseIdGetCollectSprite(specialID) : nullptr);
    // Read at each opening, so the card follows a language change the next time it is shown.
    const std::string font = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    if (engine::Text* t = txt_Title.Get()) {
        t->SetFontName(font);
        t->SetText(row ? row->specialtyName : std::string());
    }
    if (engine::Text* t = txt_SpeDes.Get()) {
        t->SetFontName(font);
        t->SetText(row ? row->specialtyDescription : std::string());
    }

    // Two sequences must not drive the same nodes, and an earlier one must not set isCanClose for
    // this opening.
    openSeq_.Kill();
    engine::Handle<CollectInfoTC_Level> self(this);
    openSeq_ = infocard::PlayOpen(this, main.Get(), zhezhao.Get(), canvansGroup.Get(),
                                  obj_Close.Get(), trans_ImgContent.Get(), infocard::kProductFrom,
                                  [self] {
                                      if (CollectInfoTC_Level* c = self.Get()) c->isCanClose = true;
                                  });
}

void CollectInfoTC_Level::Close() {
    // The button may close the card in the middle of its opening; the sequence must not go on
    // working on hidden nodes.
    openSeq_.Kill();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    nowSpecialID = -1;
    if (callBack) {
        // A copy is run because the callback may open the card again and so replace callBack while
        // it executes. Everything is hidden and reset by now, so such a reopening is not undone.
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
    // Cleared first, so a second tap returns above and does not run the callback again.
    isCanClose = false;
    Close();
}

void CollectInfoTC_Level::SetScrollPos(float value) {
    if (engine::ScrollView* scroll = scroll_SpecialDes.Get()) scroll->SetVerticalNormalized(value);
}

bool CollectInfoTC_Level::IsOpen() const {
    return popup::IsShown(main);
}
