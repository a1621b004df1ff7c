/*
 * Deals pictures to the tiles in Init and wires their taps to Click, which pairs tiles by picture
 * number and counts the pairs until JudgeIsSuc shows the win. The first tile of a pair waits in
 * tempzi between taps. OpenWindow and CloseWindow scale the body up and down and share isOpen_,
 * which keeps a closing from running twice. Neither touches the pair count or the tiles, so
 * progress survives closing.
 */
#include "cities/HRB/TC_Game1_FZJZ_JZXXL_HRB.h"

#include <string>
#include <utility>

#include "cities/HRB/TC_Game1_FZJZ_HRB.h"
#include "cities/HRB/TC_Game1_FZJZ_JZXXL_ZiControl_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void TC_Game1_FZJZ_JZXXL_HRB::Describe(engine::Fields<TC_Game1_FZJZ_JZXXL_HRB>& f) {
    using T = TC_Game1_FZJZ_JZXXL_HRB;
    f.Field("obj_Main", &T::obj_Main);
    f.Field("obj_Zhezhao", &T::obj_Zhezhao);
    f.Field("obj_Close", &T::obj_Close);
    f.Field("zis", &T::zis);
    f.Field("fzjz_TC", &T::fzjz_TC);
    f.Field("sprite_zis", &T::sprite_zis);
    f.Method("CloseWindow", &T::CloseWindow);
}

// Call once: SetCLick adds a listener each time, so after a second Init one tap would reach Click
// twice, choosing the tile and dropping it again.
void TC_Game1_FZJZ_JZXXL_HRB::Init() {
    PXUtils::ShuffleList(sprite_zis);
    for (const auto& h : zis) {
        TC_Game1_FZJZ_JZXXL_ZiControl_HRB* zi = h.Get();
        if (!zi) continue;
        // The number indexes the shuffled list, so both tiles numbered 3 get whatever sprite
        // landed at sprite_zis[3]. A number out of range is logged and leaves the picture alone,
        // yet the tile is still wired for taps.
        const int n = zi->imageCount;
        if (n >= 0 && n < static_cast<int>(sprite_zis.size()))
            zi->SetImage(sprite_zis[n]);
        else
            Log::Error("剪纸块的图片编号无效:" + std::to_string(n));
        zi->SetCLick(
            engine::Guard(this, [this](TC_Game1_FZJZ_JZXXL_ZiControl_HRB* t) { Click(t); }));
    }
}

void TC_Game1_FZJZ_JZXXL_HRB::OpenWindow(std::function<void()> ac) {
    engine::Node* body = obj_Main.Get();
    if (!body) {
        Log::Error("TC_Game1_FZJZ_JZXXL_HRB: 没有窗口主体");
        return;
    }
    if (engine::Node* close = obj_Close.Get()) close->SetActive(false);
    closeAc = std::move(ac);
    isOpen_ = true;
    body->SetActive(true);
    if (engine::Node* mask = obj_Zhezhao.Get()) mask->SetActive(true);
    engine::tween::KillTweens(body);
    body->SetLocalScale({0, 0, 0});
    engine::tween::ScaleTo(body, 1.0f, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::Guard(this, [this] {
            // The flag is read when the tween ends, so a closing begun in the meantime keeps the
            // button hidden.
            if (engine::Node* close = obj_Close.Get()) close->SetActive(isOpen_);
        }));
}

void TC_Game1_FZJZ_JZXXL_HRB::CloseWindow() {
    engine::Node* body = obj_Main.Get();
    // A second closing (the close button under the win's pop-up, then the
    // win) would run the closing action twice.
    if (!isOpen_ || !body) return;
    isOpen_ = false;
    if (engine::Node* close = obj_Close.Get()) close->SetActive(false);
    engine::tween::KillTweens(body);
    engine::tween::ScaleTo(body, 0.0f, kCloseSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(engine::Guard(this, [this] {
            // Runs a copy, so the action stays alive even if closeAc is replaced during the call.
            if (std::function<void()> ac = closeAc) ac();
            if (engine::Node* b = obj_Main.Get()) b->SetActive(false);
            if (engine::Node* mask = obj_Zhezhao.Get()) mask->SetActive(false);
        }));
}

void TC_Game1_FZJZ_JZXXL_HRB::Click(TC_Game1_FZJZ_JZXXL_ZiControl_HRB* zi) {
    if (!zi || collectCount >= maxCount) return;
    TC_Game1_FZJZ_JZXXL_ZiControl_HRB* chosen = tempzi.Get();
    if (!chosen) {
        tempzi = zi;
        zi->Enlarge();
        return;
    }
    // The choice is dropped whatever the second tap was. With a 3 chosen, another 3 clears both
    // and raises collectCount by one; a 5, or the same tile again, just shrinks the first, and the
    // 5 is not kept as a new choice.
    tempzi.Reset();
    if (chosen != zi && chosen->imageCount == zi->imageCount) {
        zi->Enlarge();
        chosen->Fade();
        zi->Fade();
        ++collectCount;
        JudgeIsSuc();
        return;
    }
    chosen->Shrink();
}

void TC_Game1_FZJZ_JZXXL_HRB::JudgeIsSuc() {
    if (collectCount != maxCount) return;
    panelsteps::ShowWin(kNoSouvenir, engine::Guard(this, [this] {
                            // Does nothing if the player has closed the window already; GameSuc is
                            // still reached. When it does close, closeAc waits for the shrink to
                            // end and so runs after GameSuc.
                            CloseWindow();
                            if (TC_Game1_FZJZ_HRB* panel = fzjz_TC.Get())
                                panel->GameSuc();
                            else
                                Log::Error("TC_Game1_FZJZ_JZXXL_HRB: 没有设置剪纸面板");
                        }));
}

QV_COMPONENT(TC_Game1_FZJZ_JZXXL_HRB);
