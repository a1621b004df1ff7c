/*
 * Runs one slot of the collection bar, which holds either a tapped hidden item or a started task.
 * A hidden item is bound to the slot first and then flown in from the scene, and the slot counts
 * as complete when the flight ends. A task pops in, may run a countdown, and ends with a taken
 * souvenir or with a failure that empties the slot for its next holder. The flows share a few
 * tween handles and clock flags, so a step that ends or replaces a flow must kill its tweens
 * before changing the state they would write to.
 */
#include "level/bar/PassCollectItem.h"

#include <cmath>
#include <exception>
#include <string_view>
#include <type_traits>

#include "data/CFGMananger.h"
#include "data/SpecialtyCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/CollectElement.h"
#include "level/bar/CollectManangerNew.h"
#include "level/bar/PassCollectBox.h"
#include "level/tasks/AT_TaskBase.h"

void PassCollectItem::Describe(engine::Fields<PassCollectItem>& f) {
    using P = PassCollectItem;
    f.Field("rect_Main", &P::rect_Main).OrFind("main");
    f.Field("btn_main", &P::btn_main).OrFind("main/btn");
    f.Field("obj_CollectModel", &P::obj_CollectModel).OrFindNamed("obj_CollectModel");
    f.Field("imageMaxLenth", &P::imageMaxLenth);
    f.Field("img_Normal", &P::img_Normal).OrFindNamed("img_Normal");
    f.Field("txt_NormalCount", &P::txt_NormalCount).OrFindNamed("txt_NormalCount");
    f.Field("img_TitleDi", &P::img_TitleDi).OrFindNamed("img_TitleDi");
    f.Field("txt_Title", &P::txt_Title).OrFindNamed("txt_Title");
    f.Field("targetPos", &P::targetPos);
    // May be missing from the template, so the flight tests the handle before opening or ending
    // the trail.
    f.Field("effect", &P::effect).OrFindNamed("effect").Optional();
    f.Field("obj_JMModel", &P::obj_JMModel).OrFindNamed("obj_JMModel");
    f.Field("img_achieveDi_Normal", &P::img_achieveDi_Normal).OrFindNamed("img_achieveDi_Normal");
    f.Field("img_achieveDi_Get", &P::img_achieveDi_Get).OrFindNamed("img_achieveDi_Get");
    f.Field("img_shadow", &P::img_shadow).OrFindNamed("img_shadow");
    f.Field("img_shadowFillAmount", &P::img_shadowFillAmount).OrFindNamed("img_shadowFillAmount");
    f.Field("img_AT", &P::img_AT).OrFindNamed("img_AT");
    f.Field("txt_Time", &P::txt_Time).OrFindNamed("txt_Time");
    f.Field("img_IssueHead", &P::img_IssueHead).OrFindNamed("img_IssueHead");
    f.Field("rect_Times", &P::rect_Times).OrFindNamed("rect_Times");
    f.Field("txt_Count", &P::txt_Count).OrFindNamed("txt_Count");
    f.Field("obj_waitGet", &P::obj_waitGet).OrFindNamed("obj_waitGet");
    f.Field("ease", &P::ease);
    // No named lookup here, unlike the single references: an empty list is filled from the child
    // nodes by FindColorLayers.
    f.Field("obj_Colors", &P::obj_Colors);
    f.Field("yellowColorTime", &P::yellowColorTime);
    f.Field("redColorTime", &P::redColorTime);
}

using engine::Log;
using engine::Node;
using engine::Sequence;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
namespace tw = engine::tween;

using nodesteps::NodeOf;

namespace {

// Sizes of the base plate under a task. A free slot is set to the first at once and a starting
// task tweens to the second, so the plate grows by 20 in height and keeps its width.
constexpr Vec2 kAchieveBaseFree{98, 94};
constexpr Vec2 kAchieveBaseRunning{98, 114};

// Accepts null, so callers can pass the result of NodeOf for a reference the template may lack.
void SetScale(Node* n, float s) {
    if (n) n->SetLocalScale({s, s, s});
}

void SetSize(const engine::Handle<engine::Image>& img, Vec2 size) {
    if (engine::Image* i = img.Get())
        if (auto* r = i->GetNode()->GetComponent<engine::UiRect>()) r->SetSizeDelta(size);
}

// Also gets values just below zero on the expiring frame: 12.9 reads "12s" and -0.3 still reads
// "0s".
std::string ClockText(float seconds) {
    // Truncated toward zero: the last second before the end reads "0s".
    return std::to_string(static_cast<int>(seconds)) + "s";
}

}  // namespace

// ---- layout --------------------------------------------------------------------

void PassCollectItem::FindColorLayers() {
    // An authored list wins. Otherwise the children are taken in order, and one without an Image
    // still takes an entry, because the countdown addresses the layers by index.
    if (obj_Colors.empty())
        if (Node* colors = PXUtils::FindChildRecursion(GetNode(), "obj_Colors"))
            for (int i = 0; i < colors->ChildCount(); ++i)
                obj_Colors.emplace_back(colors->GetChild(i)->GetComponent<engine::Image>());
}

void PassCollectItem::OnCreate() {
    FindColorLayers();
    // Replaces the listeners rather than adding one, so a press leads to Click alone, which passes
    // it on to whatever handler is set at that moment.
    if (engine::Button* b = btn_main.Get()) {
        b->ReplaceClickListeners(engine::Guard(this, [this] { Click(); }));
    }
    // The clock panel stays at scale 0 until StartReduceTime opens it, and the counter stays
    // hidden until a task that shows one arrives.
    SetScale(NodeOf(rect_Times), 0);
    if (Node* n = NodeOf(txt_Count)) PXUtils::Hide(n);
    isItemComplete = false;
}

void PassCollectItem::OnDestroy() {
    onClickAction = nullptr;
    getEleStartAction = nullptr;
    getELeEndAction = nullptr;
}

// ---- free ----------------------------------------------------------------------

void PassCollectItem::KillFlowTweens() {
    // These five tweens end by changing slot state (completion, a running clock, a freed slot),
    // not just its look. The handles are emptied as well, so later activity tests see nothing left
    // over.
    flySeq_.Kill();
    addTimeTween_.Kill();
    failSeq_.Kill();
    popInSeq_.Kill();
    clockSeq_.Kill();
    flySeq_ = {};
    addTimeTween_ = {};
    failSeq_ = {};
    popInSeq_ = {};
    clockSeq_ = {};
}

// Returns the slot to its free state. Without a target the old targetPos stays, which is how a
// failed task's slot is reused in place.
void PassCollectItem::InitItem(int index, std::optional<Vec3> target) {
    // A pending pop-in, clock start or add-time tween of the previous holder
    // must not start a clock on the freed slot.
    KillFlowTweens();
    if (target) targetPos = *target;
    isSeeAdving = false;
    isPauseTime = false;
    isReduceTime = false;
    // Lifts the block left by StopClock.
    clockBlocked_ = false;
    itemType = CollectType::None;
    ResetColor();
    if (Node* wait = NodeOf(obj_waitGet)) {
        tw::KillTweens(wait);
        tw::ScaleTo(wait, 0, 0.1f);
    }
    itemIndx = index;
    // TaskFail shrinks this node to 0. Its scale has to be restored here while it is hidden, since
    // BaseStateChangeModel merely shows it and the next task would stay invisible.
    if (Node* look = NodeOf(obj_JMModel)) {
        SetScale(look, 1);
        PXUtils::Hide(look);
    }
    SetScale(NodeOf(txt_NormalCount), 0);
    if (Node* n = NodeOf(img_Normal)) PXUtils::Hide(n);
    SetScale(NodeOf(img_TitleDi), 0);
    if (Node* n = NodeOf(img_achieveDi_Get)) PXUtils::Hide(n);
    if (engine::UiRect* base = img_achieveDi_Normal.Get()) base->SetSizeDelta(kAchieveBaseFree);
    SetScale(NodeOf(img_shadow), 0);
    SetScale(NodeOf(img_shadowFillAmount), 0);
    SetScale(NodeOf(img_AT), 0);
    if (engine::Image* fill = img_shadowFillAmount.Get()) fill->SetFillAmount(0);
    SetScale(NodeOf(txt_Time), 0);
    itemBase = nullptr;
    // A freed slot is never complete: only a landed item or a taken souvenir
    // counts for the game-over check and the settlement.
    isItemComplete = false;
    isCanUse = true;
}

void PassCollectItem::AddL_OnClick(ClickHandler action) {
    onClickAction = std::move(action);
}

void PassCollectItem::RemL_OnClick() {
    onClickAction = nullptr;
}

// Passes the slot itself, so one handler can serve several slots. Without a handler the press does
// nothing.
void PassCollectItem::Click() {
    if (onClickAction) onClickAction(this);
}

// Brings the colour layers back to full size and rearms both threshold animations, which is needed
// for a new holder and for a clock that gets more time.
void PassCollectItem::ResetColor() {
    for (const auto& c : obj_Colors)
        if (Node* n = NodeOf(c)) {
            // A shrink still in progress would otherwise pull the layer back to 0 after the reset.
            tw::KillTweens(n);
            SetScale(n, 1);
        }
    isSetAni[0] = false;
    isSetAni[1] = false;
}

// Shows one of the two looks and hides the other. It reads itemType, so callers must set that
// first.
void PassCollectItem::BaseStateChangeModel() {
    const bool isItem = itemType == CollectType::collectElement;
    if (Node* n = NodeOf(obj_CollectModel)) isItem ? PXUtils::Show(n) : PXUtils::Hide(n);
    if (Node* n = NodeOf(obj_JMModel)) isItem ? PXUtils::Hide(n) : PXUtils::Show(n);
}

// ---- hidden item ------------------------------------------------------------------

void PassCollectItem::InitGetElementAndAction(CollectElement* item,
                                              std::function<void()> startAction,
                                              std::function<void()> endAction) {
    // Claims the slot and stores the item and both callbacks, but starts nothing.
    // GetCollectElementMove runs them, so this has to come before it.
    isCanUse = false;
    itemType = CollectType::collectElement;
    BaseStateChangeModel();
    element = item;
    getEleStartAction = std::move(startAction);
    getELeEndAction = std::move(endAction);
}

// Fits the sprite so that its longer side is at most imageMaxLenth, keeping the ratio. With a
// limit of 100, 200x50 becomes 100x25, 50x200 becomes 25x100, and 60x40 stays as it is. It also
// puts the sprite on img_Normal, even when called for a souvenir.
Vec2 PassCollectItem::GetSetSizeData(const engine::SpritePtr& sprite) {
    if (!sprite) {
        Log::Error("GetSetSizeData: " + GetNode()->Name() + " 没有图片");
        return {0, 0};
    }
    if (engine::Image* img = img_Normal.Get()) img->SetSprite(sprite);
    const float w = sprite->PixelRect().width;
    const float h = sprite->PixelRect().height;
    // Leaves before the division when a side is empty. The other side is returned unscaled.
    if (w <= 0 || h <= 0) return {w > 0 ? w : 0, h > 0 ? h : 0};
    const float r = w / h;
    if (r > 1 && w > imageMaxLenth) return {imageMaxLenth, imageMaxLenth / r};
    if (r <= 1 && h > imageMaxLenth) return {r * imageMaxLenth, imageMaxLenth};
    return {w, h};
}

// Flight timeline in seconds: the picture grows from 0, travels from 0.1 to 0.75 and shrinks from
// 0.5 to 0.75. At 0.8 it swaps to the bar sprite, and at 0.95 the count and title appear.
void PassCollectItem::GetCollectElementMove(engine::SpritePtr sceneSprite,
                                            engine::SpritePtr barSprite, int count,
                                            bool isOpenEffect, Vec3 startRotation, Vec2 startSize,
                                            Vec3 startPos, Vec3 endPos) {
    if (engine::Text* t = txt_NormalCount.Get()) t->SetText("x" + std::to_string(count));
    // Runs synchronously, before the picture is shown or any tween exists.
    if (getEleStartAction) getEleStartAction();

    // Fallback scales for when the level or its collect manager is not available.
    float showScale = 1.2f, maxScale = 1.55f, minScale = 1.2f;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        if (CollectManangerNew* hidden = level->CollectMgr()) {
            showScale = hidden->collectScaleShowValue;
            maxScale = hidden->collectScaleMaxValue;
            minScale = hidden->collectScaleMinValue;
        }

    Node* pic = NodeOf(img_Normal);
    if (pic) {
        PXUtils::Show(pic);
        pic->SetEulerAngles(startRotation);
        SetSize(img_Normal, startSize);
        // The start is a world position, while endPos is local to the picture's parent. Local
        // depth is zeroed below so that the flight stays in the bar's plane.
        pic->SetPosition(startPos);
        img_Normal->SetSprite(sceneSprite);
        img_Normal->SetNativeSize();
        PXUtils::SetLocalPositionZ(pic, 0.0f);
        SetScale(pic, showScale);
    }

    flySeq_.Kill();
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    flySeq_ = seq;
    // With no picture the scale tweens and the move are left out, but the timed callbacks remain,
    // so the sequence still finishes and completes the slot.
    seq.InsertIfActive(0, tw::OptionalScaleTo(pic, maxScale, 0.15f));
    if (pic) {
        Tween move = tw::LocalMoveTo(pic, endPos, 0.65f);
        // An authored curve replaces the default easing. It is captured by copy, so the tween does
        // not read the field while it runs.
        if (ease.Empty())
            move.SetEase(engine::Ease::OutQuad);
        else
            move.SetEase([curve = ease](float t) { return curve.Evaluate(t); });
        seq.Insert(0.1f, move);
    }
    seq.InsertIfActive(0.5f, tw::OptionalScaleTo(pic, minScale, 0.25f));
    // Comes after the move has ended at 0.75. From here the fitted size sets the dimensions, so
    // scale goes back to 1 and the scene rotation is dropped.
    seq.InsertCallback(0.8f, engine::Guard(this, [this, barSprite] {
                           Vec2 size = GetSetSizeData(barSprite);
                           SetSize(img_Normal, size);
                           if (Node* p = NodeOf(img_Normal)) {
                               SetScale(p, 1);
                               p->SetLocalEulerAngles({0, 0, 0});
                           }
                       }));
    seq.InsertCallback(
        0.95f, engine::Guard(this, [this] {
            tw::OptionalScaleTo(NodeOf(txt_NormalCount), 1, 0.3f).SetEase(engine::Ease::OutBack);
            if (engine::Text* title = txt_Title.Get()) {
                CFGMananger* cfg = CFGMananger::Instance();
                auto* table = cfg ? cfg->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
                // Read again through the handle, because the item may be gone by this time. Then
                // the id falls back to 0, and a row that is not found gives an empty title.
                CollectElement* item = element.Get();
                const int special = item ? item->collectItemSpecialID : 0;
                SpecialtyCFG* row = table
                                        ? table->GetSpeicialtyInfo(PXUtils::ConvertToAbsoluteID(
                                              special, LevelSceneMananger::CurrentLevelID(), false))
                                        : nullptr;
                title->SetText(row ? row->specialtyName : std::string());
                if (cfg) title->SetFontName(cfg->GetCurrentLanguageFont());
            }
            tw::OptionalScaleTo(NodeOf(img_TitleDi), 1, 0.15f);
        }));
    // The trail ends at 0.8, the same moment the picture changes to its bar sprite.
    if (isOpenEffect) {
        seq.InsertCallback(0.5f, engine::Guard(this, [this, barSprite, startSize] {
                               if (GhostEffect_Lumo* trail = effect.Get())
                                   trail->OpenAi(barSprite, startSize);
                           }));
        seq.InsertCallback(0.8f, engine::Guard(this, [this] {
                               if (GhostEffect_Lumo* trail = effect.Get()) trail->EndAni();
                           }));
    }
    // The slot is marked complete before the end callback runs, so anything the callback checks
    // already counts this item.
    seq.OnComplete(engine::Guard(this, [this] {
        flySeq_ = {};
        isItemComplete = true;
        if (getELeEndAction) {
            // Called through a copy, since the callback may cause getELeEndAction to be replaced
            // or cleared while it is still running.
            std::function<void()> end = getELeEndAction;
            end();
        }
    }));
}

// ---- task ----------------------------------------------------------------------

void PassCollectItem::FitAchievePictures(int achieveID) {
    // Without a level the sprites are null and the size is zero, which leaves the pictures empty
    // instead of failing.
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (engine::Image* head = img_IssueHead.Get())
        head->SetSprite(level ? level->BaseIDGetIssueHead(achieveID) : nullptr);
    engine::SpritePtr sou = level ? level->BaseIDGetAchieveSprite(achieveID) : nullptr;
    // One size for all three layers, so the fill and the full picture lie exactly over the shadow.
    Vec2 size = GetSetSizeData(sou);
    for (auto* pic : {&img_shadow, &img_shadowFillAmount, &img_AT})
        if (engine::Image* img = pic->Get()) {
            img->SetSprite(sou);
            SetSize(*pic, size);
        }
}

// Claims the slot for a task and plays a pop-in of 0.6 s, 0.3 for the plate and 0.3 for the
// shadow. Whether a clock starts is decided when that ends.
void PassCollectItem::InitATElement(AT_TaskBase* task) {
    isCanUse = false;
    itemType = CollectType::achieveElement;
    BaseStateChangeModel();
    // Must be set before FitAchievePictures below, which gets its id through itemBase.
    itemBase = task;
    clockBlocked_ = false;
    if (Node* count = NodeOf(txt_Count)) {
        if (task && task->isShowFinishCount)
            PXUtils::Show(count);
        else
            PXUtils::Hide(count);
    }
    FitAchievePictures(GetItemBaseID());

    // Its fill amount is 0 after InitItem, so scaling it in shows nothing until ClickFlash reports
    // progress.
    tw::OptionalScaleTo(NodeOf(img_shadowFillAmount), 1, 0.3f);
    popInSeq_.Kill();
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    popInSeq_ = seq;
    Tween base = tw::SizeDeltaTo(img_achieveDi_Normal.Get(), kAchieveBaseRunning, 0.3f);
    if (base.IsActive()) base.SetEase(engine::Ease::OutBack);
    // A missing picture is replaced by an interval of equal length, so the clock decision comes at
    // the same time either way.
    seq.AppendOrInterval(base, 0.3f);
    seq.AppendOrInterval(
        tw::OptionalScaleTo(NodeOf(img_shadow), 1, 0.3f).SetEase(engine::Ease::OutBack), 0.3f);
    seq.OnComplete(engine::Guard(this, [this] {
        popInSeq_ = {};
        AT_TaskBase* t = itemBase.Get();
        // The task finished or its clock was stopped during the pop-in: no clock.
        if (!t || clockBlocked_) return;
        // A finish time of 0 means a task without a limit: no clock opens and the slot waits for
        // the task itself.
        const int seconds = t->GetTaskFinishTime();
        if (seconds == 0) {
            Log::Info("无限时任务");
            return;
        }
        Log::Info("限时任务");
        StartReduceTime(static_cast<float>(seconds));
    }));
}

// Opens the panel in 0.15 s, writes the full time, then scales the text in for 0.2 s. Counting
// begins after those 0.35 s, so the animation costs the player no time.
void PassCollectItem::StartReduceTime(float seconds) {
    clockSeq_.Kill();
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    clockSeq_ = seq;
    seq.AppendOrInterval(tw::OptionalScaleTo(NodeOf(rect_Times), 1, 0.15f), 0.15f);
    seq.AppendCallback(engine::Guard(this, [this, seconds] {
        WriteClockText(seconds);
        setTime = seconds;
    }));
    seq.AppendOrInterval(
        tw::OptionalScaleTo(NodeOf(txt_Time), 1, 0.2f).SetEase(engine::Ease::OutBack), 0.2f);
    seq.AppendCallback(engine::Guard(this, [this] {
        clockSeq_ = {};
        isReduceTime = true;
    }));
}

void PassCollectItem::WriteClockText(float seconds) {
    if (engine::Text* t = txt_Time.Get()) t->SetText(ClockText(seconds));
}

void PassCollectItem::ClickFlash(const std::string& count) {
    if (engine::Text* t = txt_Count.Get()) t->SetText(count);
    // "found/total"; a total of 0 (a task without items) or a malformed text
    // fills nothing instead of dividing by zero.
    float fill = 0;
    const size_t slash = count.find('/');
    if (slash == std::string::npos) {
        Log::Warning("ClickFlash: 计数格式错误 " + count);
    } else {
        // For example "2/5" gives 2 / 5 = 0.4 of the souvenir picture filled.
        const float found = PXUtils::StringToFloat(std::string_view(count).substr(0, slash));
        const float total = PXUtils::StringToFloat(std::string_view(count).substr(slash + 1));
        if (total > 0) fill = found / total;
    }
    tw::FillTo(img_shadowFillAmount.Get(), fill, 0.2f);
    // The bar is searched among the parents first and then taken from the level, so progress can
    // open a closed bar even if the slot sits elsewhere.
    PassCollectBox* bar = GetComponentInParent<PassCollectBox>();
    if (!bar)
        if (LevelSceneMananger* level = LevelSceneMananger::Instance()) bar = level->CollectBox();
    if (bar) bar->ChangeStateImediate(nullptr);
}

void PassCollectItem::OnUpdate() {
    // Any one of the three flags holds the clock. setTime keeps its value meanwhile, so counting
    // goes on from there.
    if (isSeeAdving || isPauseTime || !isReduceTime) return;
    setTime -= engine::Time::DeltaTime();
    WriteClockText(setTime);
    // The flag makes the shrink start once, not on every frame below the threshold. Layer 2 goes
    // at this threshold and layer 1 at the red one, while layer 0 stays.
    if (setTime <= yellowColorTime && !isSetAni[0]) {
        isSetAni[0] = true;
        if (obj_Colors.size() > 2)
            tw::OptionalScaleTo(NodeOf(obj_Colors[2]), 0, 0.25f).SetEase(engine::Ease::InBack);
    }
    if (setTime <= redColorTime && !isSetAni[1]) {
        isSetAni[1] = true;
        if (obj_Colors.size() > 1)
            tw::OptionalScaleTo(NodeOf(obj_Colors[1]), 0, 0.25f).SetEase(engine::Ease::InBack);
    }
    if (setTime >= 0) return;

    // Cleared before anything else, so expiry is handled once even though the offer may stay open
    // for many frames.
    isReduceTime = false;
    // A long last frame can leave setTime at -1.4, which was just written as "-1s".
    if (engine::Text* t = txt_Time.Get()) t->SetText("0s");
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Once the level is over no extra time is offered and the task fails directly.
    if (level && level->JuageIsGameOver()) {
        Log::Info("游戏结束直接失败!");
        TimeOutFail();
        return;
    }
    const int id = GetItemBaseID();
    bool souvenirTaken = false;  // unreadable: not taken, the offer opens
    if (level) {
        const std::vector<bool>& flags = level->GetATAchieveIsCompleteInfo();
        // The range check also covers -1, the id of a slot whose task is gone.
        if (id >= 0 && id < static_cast<int>(flags.size()))
            souvenirTaken = flags[static_cast<size_t>(id)];
    }
    if (souvenirTaken) {
        isItemComplete = true;
        return;
    }
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    FailIsAddTimeTC* offer = popups ? popups->GetFailIsAddTimeTC_YJTc() : nullptr;
    if (!offer) {
        // Without the offer the slot would wait forever: answer it as refused.
        Log::Error("FailIsAddTimeTC 不存在，任务按超时处理");
        IsAddTime(false);
        return;
    }
    offer->OpenFallWindow(engine::Guard(this, [this](bool isAdd) { IsAddTime(isAdd); }), id);
}

void PassCollectItem::IsAddTime(bool isAdd) {
    // The task may have finished while the offer was open (a panel's late
    // win): its slot keeps what it has, neither more time nor a failure.
    if (AT_TaskBase* task = itemBase.Get(); task && task->IsTaskOver()) {
        Log::Info("任务已结束，忽略加时/超时:" + std::to_string(GetItemBaseID()));
        return;
    }
    if (isAdd) {
        AddTime();
        return;
    }
    TimeOutFail();
    Log::Info("失败");
}

// Runs the clock up to the task's addTime over 2 s. That is the value it ends at, not an amount
// added to the rest: from -0.1 with addTime 30 it ends at 30. isReduceTime stays false until then,
// so OnUpdate does not count against the tween.
void PassCollectItem::AddTime() {
    Log::Info("加时");
    ResetColor();
    AT_TaskBase* task = itemBase.Get();
    // Without a task the target is the current value, so the clock resumes where it stood.
    const float to = task ? static_cast<float>(task->addTime) : setTime;
    clockBlocked_ = false;
    addTimeTween_.Kill();
    addTimeTween_ = tw::To(
                        this, [](PassCollectItem& s) { return s.setTime; },
                        [](PassCollectItem& s, float v) { s.setTime = v; }, to, 2.0f)
                        .OnUpdate(engine::Guard(this, [this] { WriteClockText(setTime); }))
                        .OnComplete(engine::Guard(this, [this] {
                            addTimeTween_ = {};
                            isReduceTime = true;
                        }));
}

// Task and id are read first, because the failure started below ends with itemBase cleared.
void PassCollectItem::TimeOutFail() {
    Log::Info("超时");
    isReduceTime = false;
    AT_TaskBase* task = itemBase.Get();
    const int id = GetItemBaseID();
    TaskFail();
    if (!task) return;
    // The slot's own failure is already under way here, so a task that throws while closing is
    // logged and does not stop it.
    try {
        task->TaskTimeOut();
    } catch (const std::exception&) {
        Log::Error(std::to_string(id) + "关闭失败");
    } catch (...) {
        Log::Error(std::to_string(id) + "关闭失败");
    }
}

// The same failure on the slot's side, but without telling the task that its time ran out.
void PassCollectItem::ManualFail() {
    isReduceTime = false;
    TaskFail();
}

// Closes the clock text, then the panel together with the task look, 0.4 s in all. The slot stays
// occupied until the last callback frees it under the same index.
void PassCollectItem::TaskFail() {
    StopClock();
    failSeq_.Kill();
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    failSeq_ = seq;
    seq.AppendOrInterval(tw::OptionalScaleTo(NodeOf(txt_Time), 0, 0.2f), 0.2f);
    seq.AppendOrInterval(tw::OptionalScaleTo(NodeOf(rect_Times), 0, 0.2f), 0.2f);
    seq.JoinIfActive(tw::OptionalScaleTo(NodeOf(obj_JMModel), 0, 0.2f));
    seq.InsertCallback(0.2f, [] { Log::Info("任务失败动画TODO"); });
    seq.AppendCallback(engine::Guard(this, [this] {
        // Emptied before InitItem, which would otherwise kill the very sequence this callback is
        // running in.
        failSeq_ = {};
        if (Node* look = NodeOf(obj_JMModel)) PXUtils::Hide(look);
        InitItem(itemIndx, std::nullopt);
    }));
}

void PassCollectItem::StopClock() {
    // Also stops a clock that is still on its way in, or being topped up.
    isReduceTime = false;
    // The pop-in is left running so that the task's look still arrives, and this flag keeps its
    // completion from opening a clock.
    clockBlocked_ = true;
    clockSeq_.Kill();
    addTimeTween_.Kill();
    clockSeq_ = {};
    addTimeTween_ = {};
}

// Changes the look alone. StopClock is what ends the counting, so callers use it first.
void PassCollectItem::HideClock() {
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    seq.AppendOrInterval(tw::OptionalScaleTo(NodeOf(txt_Time), 0, 0.2f), 0.2f);
    seq.AppendOrInterval(tw::OptionalScaleTo(NodeOf(rect_Times), 0, 0.2f), 0.2f);
}

void PassCollectItem::AchieveStopTime() {
    if (Node* count = NodeOf(txt_Count)) PXUtils::Hide(count);
    StopClock();
    HideClock();
}

// The task is won but its souvenir is not taken yet, so isItemComplete is left alone here and
// AchieveItemGot sets it.
void PassCollectItem::AchieveFinishStopTime() {
    Log::Info("成就完成");
    AchieveStopTime();
    if (Node* wait = NodeOf(obj_waitGet)) {
        tw::KillTweens(wait);
        PXUtils::Show(wait);
        tw::ScaleTo(wait, 1, 0.25f).SetEase(engine::Ease::OutBack);
    }
    const int id = GetItemBaseID();
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    // The waiting mark is already up at this point, so without the popups just the announcements
    // are skipped.
    if (!popups) return;
    if (SucTellTC* tell = popups->GetSucTellTC()) tell->OpenSucWindow(id);
    if (SouInfoTC_Level* card = popups->GetSouInfoTC_LevelTC()) card->AddAchieveFinishInfo(id);
}

void PassCollectItem::AchieveItemGot() {
    // A taken souvenir is final: a clock still running (a task that was
    // never reported finished) must not fail it later.
    const bool clockRuns = isReduceTime || clockSeq_.IsActive() || addTimeTween_.IsActive();
    // The test above has to come first, since this call clears all three things it looks at. A
    // clock that was already stopped has been hidden too and needs no second animation.
    StopClock();
    if (clockRuns) HideClock();
    if (Node* n = NodeOf(img_achieveDi_Get)) PXUtils::Show(n);
    if (Node* wait = NodeOf(obj_waitGet)) {
        tw::KillTweens(wait);
        tw::ScaleTo(wait, 0, 0.1f);
    }
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    seq.InsertIfActive(
        0,
        tw::OptionalScaleTo(NodeOf(img_shadowFillAmount), 0, 0.1f).SetEase(engine::Ease::InBack));
    seq.InsertIfActive(
        0, tw::OptionalScaleTo(NodeOf(img_shadow), 0, 0.1f).SetEase(engine::Ease::InBack));
    seq.InsertIfActive(0.05f,
                       tw::OptionalScaleTo(NodeOf(img_AT), 1, 0.2f).SetEase(engine::Ease::OutBack));
    // Set at once rather than when the animation ends, so a game-over check made right after this
    // call counts the slot.
    isItemComplete = true;
}

// Puts a slot straight into the taken state, with no pop-in, countdown or waiting mark. The id is
// passed separately, so the pictures do not depend on the task being present.
void PassCollectItem::InitATAndGot(int achieveID, AT_TaskBase* task) {
    if (Node* count = NodeOf(txt_Count)) PXUtils::Hide(count);
    isCanUse = false;
    itemType = CollectType::achieveElement;
    BaseStateChangeModel();
    itemBase = task;
    // Keeps the clock flag consistent with a souvenir that has nothing left to time.
    clockBlocked_ = true;
    FitAchievePictures(achieveID);
    isItemComplete = true;
    Sequence seq = tw::NewSequence();
    seq.SetTarget(GetNode());
    seq.InsertCallback(0, engine::Guard(this, [this] {
                           if (Node* n = NodeOf(img_achieveDi_Get)) PXUtils::Show(n);
                       }));
    seq.InsertIfActive(0.2f, tw::OptionalScaleTo(NodeOf(img_AT), 1, 0.3f));
}

// ---- raise and lower -------------------------------------------------------------

void PassCollectItem::Up() {
    // Up and Down tween to fixed targets, height 20 and scale 1.07 against 0 and 1, so repeated
    // calls do not add up.
    Node* body = NodeOf(rect_Main);
    if (!body) return;
    tw::LocalMoveY(body, 20, 0.3f);
    tw::ScaleTo(body, 1.07f, 0.2f);
}

void PassCollectItem::Down() {
    Node* body = NodeOf(rect_Main);
    if (!body) return;
    tw::LocalMoveY(body, 0, 0.2f);
    tw::ScaleTo(body, 1, 0.1f);
}

// ---- queries -----------------------------------------------------------------------

SettlementEntry PassCollectItem::IsCollectElement() const {
    // Gives the settlement a kind flag, an id and a count. An item that no longer exists is still
    // reported as an item, with id -1 and count 0.
    if (itemType == CollectType::collectElement) {
        if (CollectElement* item = element.Get())
            return {true, item->collectItemSpecialID, item->collectItemCount};
        Log::Error("PassCollectItem: 结算时物品已不存在");
        return {true, -1, 0};
    }
    // A count of -1 goes with the task kind. A free slot also ends up here, with id -1.
    return {false, GetItemBaseID(), -1};
}

// Returns -1 when no task is bound or the task is gone, so callers must not use the result as an
// index unchecked.
int PassCollectItem::GetItemBaseID() const {
    AT_TaskBase* task = itemBase.Get();
    return task ? task->achievementID : -1;
}

AT_TaskBase* PassCollectItem::GetItemBase() const {
    return itemBase.Get();
}

int PassCollectItem::GetCollectID() const {
    CollectElement* item = element.Get();
    return item ? item->collectItemSpecialID : -1;
}

// An empty name together with the error log means that no task is bound to the slot.
std::string PassCollectItem::GetAchieveELementName() const {
    if (AT_TaskBase* task = itemBase.Get()) return task->taskName;
    Log::Error("这个Item没有被注册进入 请检查！");
    return {};
}

QV_COMPONENT(PassCollectItem);
