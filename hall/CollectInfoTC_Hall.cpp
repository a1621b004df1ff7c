/*
 * Fills and shows one product card, then hides it again. OpenWindow sets the picture and texts
 * before it starts the opening animation, whose sequence stays in openSeq_ so that a reopen or a
 * close can stop it.
 */
#include "hall/CollectInfoTC_Hall.h"

#include <string>

#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/cards/InfoCardParts.h"
#include "level/popups/PopupParts.h"
#include "platform/StatisticsMgr.h"

void CollectInfoTC_Hall::OnCreate() {
    infocard::HideCard(*this);
}

void CollectInfoTC_Hall::OpenWindow(int specialID, bool isLock, const SpecialtyCFG* cfg) {
    // While this is false Z_CLoseWinowWhite does nothing; Z_BtnClick_CLoseWindow closes the card
    // regardless.
    isCanClose = false;
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tc_xq_n_hall", std::to_string(specialID));
    nowSpecialID = specialID;
    SetScrollPos(1);

    if (engine::Image* img = img_Collect_Normal.Get()) {
        // Locked lowers alpha to 0.2 as well as the colour, so the picture is also mostly
        // transparent.
        img->SetColor(isLock ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f} : engine::Color{1, 1, 1, 1});
        SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, specialID);
    }
    infocard::SetProductTexts(txt_Title.Get(), txt_SpeDes.Get(), cfg);

    openSeq_.Kill();
    openSeq_ = infocard::PlayCardOpen(this, trans_ImgContent.Get(), infocard::kProductFrom);
}

void CollectInfoTC_Hall::Close() {
    // Stopped before hiding, so a half-finished opening cannot go on changing the hidden card.
    openSeq_.Kill();
    infocard::HideCard(*this);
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
    infocard::SetScrollPos(scroll_SpecialDes.Get(), value);
}

bool CollectInfoTC_Hall::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(CollectInfoTC_Hall);
