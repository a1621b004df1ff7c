/*
 * Runs a timing game of three jumps over stones. OnStart() works out a good path and a fall path
 * per jump and prepares a paused pointer sweep; the first tap shows the bar, and each later tap
 * stops the pointer, whose position decides between stone and water. clickTimes separates the
 * opening tap from jump taps, and jumpTimes is the index of the next jump. A good jump resumes the
 * sweep or, after the last one, shows the souvenir. A fall leads to the pop-up, then to
 * GameAgain() or to failure with the figure lying in the water. The jumper's tap box is switched
 * off during a flight so that taps cannot overlap it.
 */
#include "cities/FHGZ/AT_TaskBase_FHD_FHGZ.h"

#include <string>
#include <utility>

#include "cities/FHGZ/RiverSteps_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_TaskBase_FHD_FHGZ::Describe(engine::Fields<AT_TaskBase_FHD_FHGZ>& f) {
    using T = AT_TaskBase_FHD_FHGZ;
    f.Base<AT_TaskBase>();
    f.Field("triggerEle", &T::triggerEle);
    f.Field("zhizhen", &T::zhizhen);
    f.Field("zhizhen_Tran", &T::zhizhen_Tran);
    f.Field("movePos", &T::movePos);
    f.Field("midPos", &T::midPos);
    f.Field("fallPos", &T::fallPos);
    f.Field("zhedang_zhuzi", &T::zhedang_zhuzi);
    f.Field("fallSprite", &T::fallSprite);
    f.Field("startSprite", &T::startSprite);
    f.Field("fallPerson", &T::fallPerson);
}

using engine::Log;
using engine::Node;
using engine::Vec3;

namespace {

constexpr const char* kThanksDefault = "谢谢你，我终于过河啦！";

}  // namespace

// An index out of range and an empty handle both give null, so callers need a single test for a
// missing node.
Node* AT_TaskBase_FHD_FHGZ::At(const std::vector<engine::Handle<Node>>& list, int i) const {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

Vec3 AT_TaskBase_FHD_FHGZ::PointOr(const std::vector<engine::Handle<Node>>& list, int i,
                                   Vec3 fallback, const char* what) const {
    // The fallback is the spot the jump starts from, so a missing point shortens or flattens the
    // jump instead of sending the jumper to the origin.
    if (Node* n = At(list, i)) return n->Position();
    Log::Error(std::string("AT_TaskBase_FHD_FHGZ: 缺少") + what + std::to_string(i) + "，原地跳");
    return fallback;
}

// The bar has no field of its own; it is taken to be the pointer's parent node.
Node* AT_TaskBase_FHD_FHGZ::Bar() const {
    Node* pointer = zhizhen.Get();
    return pointer ? pointer->Parent() : nullptr;
}

const std::array<Vec3, 3>& AT_TaskBase_FHD_FHGZ::Path(int k, bool fall) const {
    // Any k other than 0 or 1 gives the third path, so the range check in MovePeople() has to come
    // first.
    if (fall) return k == 0 ? pathFall0 : k == 1 ? pathFall1 : pathFall2;
    return k == 0 ? path0 : k == 1 ? path1 : path2;
}

void AT_TaskBase_FHD_FHGZ::SetJumperBox(bool on) {
    fhgzriver::SetBox(triggerEle.Get(), on);
}

// ---- set-up ----------------------------------------------------------------------------

void AT_TaskBase_FHD_FHGZ::OnStart() {
    AT_TaskBase::OnStart();
    ChatElement_FHD_FHGZ* jumper = triggerEle.Get();
    if (!jumper) {
        Log::Error("AT_TaskBase_FHD_FHGZ: 没有设置跳石的人");
        return;
    }
    startPos = jumper->GetNode()->Position();
    std::array<Vec3, 3> stone{}, mid{}, water{};
    for (int k = 0; k < kJumps; ++k) {
        // Each jump starts where the one before it landed. If movePos[1] is missing, stone[1]
        // equals stone[0] and the third jump still starts from where the jumper stands.
        const Vec3 from = k == 0 ? startPos : stone[k - 1];
        stone[k] = PointOr(movePos, k, from, "落脚点");
        mid[k] = PointOr(midPos, k, from, "弧线点");
        water[k] = PointOr(fallPos, k, from, "落水点");
    }
    path0 = {startPos, mid[0], stone[0]};
    path1 = {stone[0], mid[1], stone[1]};
    path2 = {stone[1], mid[2], stone[2]};
    // A fall shares its start and arc point with the good jump and differs only in the end point.
    pathFall0 = {startPos, mid[0], water[0]};
    pathFall1 = {stone[0], mid[1], water[1]};
    pathFall2 = {stone[1], mid[2], water[2]};

    Node* pointer = zhizhen.Get();
    Node* farEnd = At(zhizhen_Tran, 1);
    if (pointer && farEnd) {
        // Created paused: ShowBar() starts it, each jump tap pauses it, and Yoyo sends the pointer
        // back and forth between its start and the far end.
        tween = engine::tween::LocalMoveX(pointer, farEnd->LocalPosition().x, kSweepSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopMode::Yoyo)
                    .SetDelay(kSweepDelay)
                    .Pause();
    } else {
        Log::Error("AT_TaskBase_FHD_FHGZ: 没有设置指针或指针终点，每一跳都算跳好");
    }
    if (::ElementContent* content = jumper->ElementContent())
        content->SetL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_FHD_FHGZ::ClickPeople));
    else
        Log::Error("AT_TaskBase_FHD_FHGZ: 跳石的人没有点击区域");
}

// ---- the jumps ---------------------------------------------------------------------------

void AT_TaskBase_FHD_FHGZ::ClickPeople() {
    // The count before this tap decides: 0 opens the game, anything higher is a jump.
    const int c = clickTimes++;
    if (c == 0) {
        SetJumperBox(false);
        if (ChatElement_FHD_FHGZ* jumper = triggerEle.Get()) jumper->ShowChat();
        StartTiao();
        return;
    }
    // The pointer must stand still before MovePeople() reads its position.
    tween.Pause();
    MovePeople(jumpTimes);
}

void AT_TaskBase_FHD_FHGZ::StartTiao() {
    PXUtils::TimeTween(kBarAfter, {}, engine::Guard(this, [this] { ShowBar(); })).SetTarget(this);
}

void AT_TaskBase_FHD_FHGZ::ShowBar() {
    nodesteps::SetShown(Bar(), true);
    tween.Play();
    SetJumperBox(true);
}

bool AT_TaskBase_FHD_FHGZ::PointerIsGood() const {
    Node* pointer = zhizhen.Get();
    Node* threshold = At(zhizhen_Tran, 2);
    if (!pointer || !threshold) return true;  // MovePeople logs it
    // The threshold itself still counts as good; only a pointer further along positive x means a
    // fall.
    return pointer->LocalPosition().x <= threshold->LocalPosition().x;
}

void AT_TaskBase_FHD_FHGZ::Fly(int k, bool fall, std::function<void()> landed) {
    ChatElement_FHD_FHGZ* jumper = triggerEle.Get();
    if (!jumper) return;
    const std::array<Vec3, 3>& path = Path(k, fall);
    engine::tween::PathOptions options;
    options.shape = engine::tween::PathShape::CatmullRom;
    // The curve passes through the arc point on its way to the end point.
    options.resolution = 10;
    // The jumper stands on path[0]: the path starts where it is.
    engine::tween::PathMove(jumper->GetNode(), {path[1], path[2]}, JumpSeconds(k), options)
        .OnComplete(std::move(landed));
}

void AT_TaskBase_FHD_FHGZ::MovePeople(int k) {
    // After the third good jump jumpTimes is 3, so further taps end here.
    if (k < 0 || k >= kJumps) return;
    if (!zhizhen.Get() || !At(zhizhen_Tran, 2))
        Log::Error("AT_TaskBase_FHD_FHGZ: 没有设置指针或阈值，算跳好");
    if (!PointerIsGood()) {
        // Set before the flight begins, so the cover of this jump's stone is already up while the
        // jumper falls.
        nodesteps::SetShown(At(zhedang_zhuzi, k), true);
        SetJumperBox(false);
        Fly(k, true, engine::Guard(this, [this, k] { FallWater(k); }));
        return;
    }
    SetJumperBox(false);
    Fly(k, false, engine::Guard(this, [this] { SetJumperBox(true); }));
    // Raised at take-off, after k has been used for this flight, so AfterJump() sees the number of
    // jumps made: 3 after the last one, which ends the game.
    jumpTimes += 1;
    PXUtils::TimeTween(kNextJumpAfter, {}, engine::Guard(this, [this] { AfterJump(); }))
        .SetTarget(this);
}

void AT_TaskBase_FHD_FHGZ::AfterJump() {
    if (jumpTimes >= kJumps) {
        nodesteps::SetShown(Bar(), false);
        if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
    } else {
        tween.Play();
    }
    // Taps after the last jump reach MovePeople(3): nothing.
    SetJumperBox(true);
}

// ---- falls and the retry -------------------------------------------------------------------

void AT_TaskBase_FHD_FHGZ::SetLook(bool fallen) {
    ChatElement_FHD_FHGZ* jumper = triggerEle.Get();
    ::ElementContent* content = jumper ? jumper->ElementContent() : nullptr;
    if (!content) return;
    if (engine::SpriteRenderer* sr = content->SprteR()) {
        sr->sprite = fallen ? fallSprite : startSprite;
        // The standing look sets this sprite to the hit area's alpha and shows its first child;
        // the fallen look makes the sprite opaque and hides that child.
        sr->color = {1, 1, 1, fallen ? 1.0f : kHitAreaAlpha};
    }
    Node* area = content->GetNode();
    nodesteps::SetShown(area->ChildCount() > 0 ? area->GetChild(0) : nullptr, !fallen);
}

void AT_TaskBase_FHD_FHGZ::FallWater(int k) {
    SetLook(true);
    tween.Pause();
    nodesteps::SetShown(Bar(), false);
    // With the slot already finished there is no pop-up and no retry: the fall goes straight to
    // the figure in the water.
    if (fhgzriver::SlotFinished(kSlot)) {
        LieInWater(k);
        return;
    }
    // The pop-up's callbacks hold a handle and look the task up again, so they do nothing if it is
    // gone by then.
    engine::Handle<AT_TaskBase_FHD_FHGZ> self(this);
    ShowPanelLoseFlow(
        kFailText, kAgainText, achievementID,
        [self] {
            if (AT_TaskBase_FHD_FHGZ* t = self.Get()) t->GameAgain();
        },
        [self, k] {
            if (AT_TaskBase_FHD_FHGZ* t = self.Get()) {
                t->TaskManualFail();
                t->LieInWater(k);
            }
        });
}

// Swaps the jumper for a separate figure at the water point of jump k. Without that point the
// figure is scaled but stays where it is.
void AT_TaskBase_FHD_FHGZ::LieInWater(int k) {
    if (ChatElement_FHD_FHGZ* jumper = triggerEle.Get()) jumper->GetNode()->SetActive(false);
    Node* figure = fallPerson.Get();
    if (!figure) return;
    figure->SetLocalScale({kFallenScale, kFallenScale, kFallenScale});
    if (Node* water = At(fallPos, k)) figure->SetPosition(water->Position());
}

void AT_TaskBase_FHD_FHGZ::GameAgain() {
    if (ChatElement_FHD_FHGZ* jumper = triggerEle.Get()) jumper->GetNode()->SetPosition(startPos);
    nodesteps::SetShown(Bar(), true);
    tween.Play();
    // Set to 1, not 0, so the next tap is a jump at once and does not repeat the opening line and
    // the wait for the bar. jumpTimes at 0 makes it the first jump again.
    clickTimes = 1;
    jumpTimes = 0;
    // Clears every cover, whichever jump failed.
    for (const auto& cover : zhedang_zhuzi) nodesteps::SetShown(cover.Get(), false);
    SetJumperBox(true);
    SetLook(false);
}

void AT_TaskBase_FHD_FHGZ::TaskGot() {
    AT_TaskBase::TaskGot();
    ChatElement_FHD_FHGZ* jumper = triggerEle.Get();
    ::ElementContent* content = jumper ? jumper->ElementContent() : nullptr;
    // From here on the jumper's tap action replaces ClickPeople(), so taps no longer reach the
    // jumps.
    if (!content) return;
    // The next tap only hands the line over; the taps after it say it.
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        if (ChatElement_FHD_FHGZ* j = triggerEle.Get())
            j->Init_Chat(true, nodesteps::TextOr(kThanksText, kThanksDefault));
    })));
}

QV_COMPONENT(AT_TaskBase_FHD_FHGZ);
