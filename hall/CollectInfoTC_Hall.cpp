#include "hall/CollectInfoTC_Hall.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "foundation/AudioSourceManager.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "level/InfoCardAnim.h"
#include "level/PopupParts.h"
#include "platform/StatisticsMgr.h"

void CollectInfoTC_Hall::OnCreate() {
    engine::Node* root = GetNode();
    popup::Part(main, root, "main");
    popup::Part(zhezhao, root, "zhezhao");
    popup::Part(canvansGroup, root, "main");
    popup::Part(obj_Close, root, "main/btn_Close");
    popup::Part(trans_ImgContent, root, "main/img");
    popup::Part(img_Collect_Normal, root, "main/img/img_Sou");
    popup::Part(txt_Title, root, "main/txt_Title");
    popup::Part(txt_SpeDes, root, "main/scroll/content/txt_SpeDes");
    popup::Part(scroll_SpecialDes, root, "main/scroll");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void CollectInfoTC_Hall::OpenWindow(int specialID, bool isLock, const SpecialtyCFG* cfg) {
    isCanClose = false;
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tc_xq_n_hall", std::to_string(specialID));
    nowSpecialID = specialID;
    SetScrollPos(1);

    if (engine::Image* img = img_Collect_Normal.Get()) {
        img->SetColor(isLock ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f} : engine::Color{1, 1, 1, 1});
        SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, specialID);
    }
    CFGMananger* cfgs = CFGMananger::Instance();
    const std::string font = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    if (engine::Text* t = txt_Title.Get()) {
        t->SetFontName(font);
        t->SetText(cfg ? cfg->specialtyName : std::string());
    }
    if (engine::Text* t = txt_SpeDes.Get()) {
        t->SetFontName(font);
        t->SetText(cfg ? cfg->specialtyDescription : std::string());
    }

    openSeq_.Kill();
    engine::Handle<CollectInfoTC_Hall> self(this);
    openSeq_ = infocard::PlayOpen(this, main.Get(), zhezhao.Get(), canvansGroup.Get(),
                                  obj_Close.Get(), trans_ImgContent.Get(), infocard::kProductFrom,
                                  [self] {
                                      if (CollectInfoTC_Hall* c = self.Get()) c->isCanClose = true;
                                  });
}

void CollectInfoTC_Hall::Close() {
    openSeq_.Kill();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    nowSpecialID = -1;
}

void CollectInfoTC_Hall::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    Close();
}

void CollectInfoTC_Hall::Z_CLoseWinowWhite() {
    if (!isCanClose) return;
    isCanClose = false;
    Close();
}

void CollectInfoTC_Hall::SetScrollPos(float value) {
    if (engine::ScrollView* scroll = scroll_SpecialDes.Get()) scroll->SetVerticalNormalized(value);
}

bool CollectInfoTC_Hall::IsOpen() const {
    return popup::IsShown(main);
}
