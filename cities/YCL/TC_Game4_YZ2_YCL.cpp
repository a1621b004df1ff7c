/*
 * Runs a four-dial lock in a pop-up window. Taps only raise the counts in clickCount and swap the
 * dial pictures; nothing is judged until IsGameOver compares the counts with the answer. A wrong
 * answer leads to GameAgain or GameFail, a right one marks the task over and closes the window,
 * and SkipGame writes the answer into the counts and goes through the same check. isOpen_ rises in
 * OpenWindow and falls as soon as a closing starts, and both checking and closing need it.
 */
#include "cities/YCL/TC_Game4_YZ2_YCL.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cities/YCL/AT_IssueTask_YZ_YCL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"
#include "level/minigames/DigitWheel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;
namespace tw = engine::tween;

namespace {

void PlayTapSound() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
}

}  // namespace

using nodesteps::NodeOf;

void TC_Game4_YZ2_YCL::Describe(engine::Fields<TC_Game4_YZ2_YCL>& f) {
    using T = TC_Game4_YZ2_YCL;
    f.Field("obj_Main", &T::obj_Main);
    f.Field("obj_Zhezhao", &T::obj_Zhezhao);
    f.Field("obj_Close", &T::obj_Close);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("enterButon", &T::enterButon);
    f.Field("boxSpr", &T::boxSpr);
    f.Field("ring", &T::ring);
    f.Field("btns", &T::btns);
    f.Field("imas", &T::imas);
    f.Field("txt1", &T::txt1);
    f.Field("txt2", &T::txt2);
    f.Field("txt3", &T::txt3);
    f.Field("txt4", &T::txt4);
    f.Field("aT_IssueTask_YZ_YCL", &T::aT_IssueTask_YZ_YCL);
    f.Method("CloseWindow", &T::CloseWindow);
    f.Method("IsGameOver", &T::IsGameOver);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

// clickCount takes its length from ring, and RoteRing and the check rely on that length. With
// fewer than four rings the error is logged and the window still opens, but no answer can pass.
void TC_Game4_YZ2_YCL::OnCreate() {
    if (static_cast<int>(ring.size()) != kDials)
        Log::Error("TC_Game4_YZ2_YCL: 铜环数应为4，实际为" + std::to_string(ring.size()));
    clickCount.assign(ring.size(), 0);
    DigitWheel::BindTurns(btns, this, [this](int i) { RoteRing(i); });
}

int TC_Game4_YZ2_YCL::Slot() const {
    AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get();
    return task ? task->achievementID : -1;
}

// ---- opening and closing -----------------------------------------------------------

void TC_Game4_YZ2_YCL::OpenWindow(std::function<void()> ac) {
    engine::Node* body = obj_Main.Get();
    if (!body) {
        Log::Error("TC_Game4_YZ2_YCL: 没有窗口主体");
        return;
    }
    nodesteps::SetShown(NodeOf(skipBtn), true);
    // The close button stays hidden until the window has grown to full size, and then appears only
    // if no closing has begun in between.
    nodesteps::SetShown(obj_Close.Get(), false);
    closeAc = std::move(ac);
    isOpen_ = true;
    body->SetActive(true);
    nodesteps::SetShown(obj_Zhezhao.Get(), true);
    // A closing may still be shrinking this node, and two scalings must not run on it together.
    tw::KillTweens(body);
    body->SetLocalScale({0, 0, 0});
    tw::ScaleTo(body, 1.0f, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::Guard(this, [this] { nodesteps::SetShown(obj_Close.Get(), isOpen_); }));
}

void TC_Game4_YZ2_YCL::CloseWindow() {
    engine::Node* body = obj_Main.Get();
    // A second closing would run the closing action twice.
    if (!isOpen_ || !body) return;
    // Cleared before the tween, so presses during the 0.23 s of shrinking no longer check or
    // close.
    isOpen_ = false;
    HideIfShown(NodeOf(skipBtn));
    nodesteps::SetShown(obj_Close.Get(), false);
    tw::KillTweens(body);
    tw::ScaleTo(body, 0.0f, kCloseSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(engine::Guard(this, [this] {
            // Called through a copy, so an action that assigns closeAc does not destroy the
            // function that is running.
            if (std::function<void()> ac = closeAc) ac();
            nodesteps::SetShown(obj_Main.Get(), false);
            nodesteps::SetShown(obj_Zhezhao.Get(), false);
            if (AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get()) task->SetBoxTaps(true);
        }));
}

// ---- the dials ------------------------------------------------------------------

const std::vector<engine::SpritePtr>* TC_Game4_YZ2_YCL::Faces(int i) const {
    switch (i) {
        case 0:
            return &txt1;
        case 1:
            return &txt2;
        case 2:
            return &txt3;
        case 3:
            return &txt4;
        default:
            return nullptr;
    }
}

// A face that does not exist leaves the old picture and only warns. The caller's tap count moves
// on all the same, so the check does not depend on the pictures.
void TC_Game4_YZ2_YCL::ShowFace(int dial, int face) {
    const std::vector<engine::SpritePtr>* faces = Faces(dial);
    engine::Image* image =
        dial >= 0 && dial < static_cast<int>(imas.size()) ? imas[dial].Get() : nullptr;
    if (!faces || !image || face < 0 || face >= static_cast<int>(faces->size())) {
        Log::Warning("TC_Game4_YZ2_YCL: 铜环" + std::to_string(dial) + "没有第" +
                     std::to_string(face) + "面");
        return;
    }
    image->SetSprite((*faces)[face]);
}

// The face is chosen from the count before this tap: counts 0 to 4 show faces 0, 1, 2, 3 and 0
// again. Once counted, the dial shows face (count - 1) mod 4, which SkipGame has to reproduce.
// Counting first would put each picture one face ahead.
void TC_Game4_YZ2_YCL::RoteRing(int index) {
    if (index < 0 || index >= static_cast<int>(clickCount.size())) return;
    PlayTapSound();
    ShowFace(index, clickCount[index] % kFaces);
    ++clickCount[index];
}

// ---- the check --------------------------------------------------------------------

void TC_Game4_YZ2_YCL::IsGameOver() {
    AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get();
    if (!isOpen_ || !task || task->isTCOver) return;
    PlayTapSound();
    // Off until the retry: a second press under the pop-ups must not check again.
    if (engine::Button* enter = enterButon.Get()) enter->SetEnabled(false);
    // The shorter length bounds the loop, and a length other than four is wrong from the start.
    // Counts of 4, 3, 0 and 8 reduce to 0, 3, 0 and 0 and match. Entries of currectIndex must lie
    // in 0 to 3, since only the counts are reduced.
    const size_t dials = std::min(clickCount.size(), currectIndex.size());
    bool right = dials == static_cast<size_t>(kDials);
    for (size_t i = 0; right && i < dials; ++i) right = currectIndex[i] == clickCount[i] % kFaces;
    if (!right) {
        engine::Handle<TC_Game4_YZ2_YCL> self(this);
        ShowPanelLoseFlow(
            kFailTextID, kAgainTextID, task->achievementID,
            [self] {
                if (TC_Game4_YZ2_YCL* lock = self.Get()) lock->GameAgain();
            },
            [self] {
                if (TC_Game4_YZ2_YCL* lock = self.Get()) lock->GameFail();
            });
        return;
    }
    // Marks the result at once; from here on IsGameOver returns early, even when a skip calls it.
    task->isTCOver = true;
    PXUtils::TimeTween(kSolvedSeconds, engine::Guard(this, [this] { CloseWindow(); }),
                       engine::Guard(this,
                                     [this] {
                                         AT_IssueTask_YZ_YCL* t = aT_IssueTask_YZ_YCL.Get();
                                         yzhouse::SetPicture(
                                             t ? t->ItemAt(AT_IssueTask_YZ_YCL::kBoxItem) : nullptr,
                                             boxSpr);
                                     }))
        .SetTarget(this);
}

// The taps are kept, so the player goes on from the faces now showing.
void TC_Game4_YZ2_YCL::GameAgain() {
    if (engine::Button* enter = enterButon.Get()) enter->SetEnabled(true);
}

void TC_Game4_YZ2_YCL::GameFail() {
    CloseWindow();
    if (AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get()) task->TaskManualFail();
}

// ---- the skip -------------------------------------------------------------------

void TC_Game4_YZ2_YCL::OnClickSkipButton() {
    TapSkipButton(*this, {}, panelsteps::SkipAdvID(Slot()), NodeOf(skipBtn), {},
                  [this] { SkipGame(); });
}

void TC_Game4_YZ2_YCL::SkipGame() {
    HideIfShown(NodeOf(skipBtn));
    // Each dial shows the face its answer's taps end on.
    const size_t dials = std::min(clickCount.size(), currectIndex.size());
    for (size_t i = 0; i < dials; ++i) {
        const int taps = currectIndex[i];
        // Adding kFaces - 1 steps back one face without going negative: 3 taps give face 2, and 0
        // taps give face 3, the one that four taps would show.
        ShowFace(static_cast<int>(i), (taps + kFaces - 1) % kFaces);
        clickCount[i] = taps;
    }
    IsGameOver();
}

QV_COMPONENT(TC_Game4_YZ2_YCL);
