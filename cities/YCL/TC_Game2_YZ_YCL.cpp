/*
 * Drives a house panel through a story kept in two flags, isOpen for the door and isBoxActive for
 * a found clue whose apparition is still due. Tapping the clue raises isBoxActive, closes the
 * house and opens the close-up. The next OpenGameWindow sees the flag and starts a 5 s wait, after
 * which Apparition clears it and FigureArrived has the task show its giver. Box taps come back
 * through onBoxTapped, leading to the lock or to completion. Tweens and timers link these steps,
 * so their callbacks fetch handles afresh.
 */
#include "cities/YCL/TC_Game2_YZ_YCL.h"

#include <algorithm>
#include <utility>

#include "cities/YCL/AT_IssueTask_YZ_YCL.h"
#include "cities/YCL/TC_Game4_YZ2_YCL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATFoundEffect.h"

using engine::Log;
namespace tw = engine::tween;

namespace {

engine::Tween FadeImage(engine::Image* image, float to, float seconds) {
    return tw::To(
        image, [](engine::Image& i) { return i.Alpha(); },
        [](engine::Image& i, float a) { i.SetAlpha(a); }, to, seconds);
}

// The picture of a scene element's tappable part: its image in a panel, else
// its sprite renderer.
engine::Tween FadePicture(::ElementContent* content, float to, float seconds) {
    if (auto* image = content->GetNode()->GetComponent<engine::Image>())
        return FadeImage(image, to, seconds);
    // A missing renderer reads as 0 and is not written, yet there is still a tween whose
    // completion the caller can hook.
    return tw::To(
        content, [](::ElementContent& c) { return c.SprteR() ? c.SprteR()->color.a : 0.0f; },
        [](::ElementContent& c, float a) {
            if (engine::SpriteRenderer* sr = c.SprteR()) sr->color.a = a;
        },
        to, seconds);
}

}  // namespace

void TC_Game2_YZ_YCL::Describe(engine::Fields<TC_Game2_YZ_YCL>& f) {
    using T = TC_Game2_YZ_YCL;
    f.Base<BaseGamePanel>();
    f.Field("openDoor", &T::openDoor);
    f.Field("closeDoor", &T::closeDoor);
    f.Field("aT_IssueTask_YZ_YCL", &T::aT_IssueTask_YZ_YCL);
    f.Field("tC_Game4_YZ2_YCL", &T::tC_Game4_YZ2_YCL);
    f.Field("boxSpr", &T::boxSpr);
    f.Field("personSpr", &T::personSpr);
    f.Field("photo", &T::photo);
    f.Field("canvasYes", &T::canvasYes);
    f.Field("canvasNo", &T::canvasNo);
    f.Field("bg", &T::bg);
    f.Field("bgPerson", &T::bgPerson);
    f.Field("clue", &T::clue);
    f.Field("isMoveDown", &T::isMoveDown);
    f.Method("ClickDoor", &T::ClickDoor);
    f.Method("IntoScene", &T::IntoScene);
    f.Method("OpenBox", &T::OpenBox);
    f.Method("Z_ClickBox", &T::Z_ClickBox);
}

void TC_Game2_YZ_YCL::OnCreate() {
    BaseGamePanel::OnCreate();
    // Scene calls carry no argument: the clue hands itself over here.
    if (::ElementContent* c = clue.Get())
        c->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ChangeActive(clue.Get()); })));
    else
        Log::Error("TC_Game2_YZ_YCL: 没有设置线索");
    // The task only reports the tap and the lock's state; the choice is made here, where the
    // lock's handle is kept.
    if (AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get())
        task->onBoxTapped = engine::Guard(this, [this](bool lockSolved) {
            if (lockSolved)
                Z_ClickBox();
            else
                OpenBox();
        });
}

// ---- the door and the opening ----------------------------------------------------------

void TC_Game2_YZ_YCL::ClickDoor() {
    if (isOpen) return;
    isOpen = true;
    nodesteps::SetShown(openDoor.Get(), true);
    nodesteps::SetShown(closeDoor.Get(), false);
}

void TC_Game2_YZ_YCL::IntoScene() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kIntoSceneGameID);
}

// The base version is not called: this override does the whole opening, so it must also set
// closeAc and isInit itself.
void TC_Game2_YZ_YCL::OpenGameWindow(std::function<void()> action) {
    // A closing under way must not hide the house that opens again.
    popTween_.Kill();
    nodesteps::SetShown(obj_Close.Get(), false);
    nodesteps::SetShown(main.Get(), true);
    nodesteps::SetShown(zhezhao.Get(), true);
    if (engine::Node* body = main.Get()) {
        // Reaches tweens on the body that popTween_ does not hold, so that none competes with the
        // scaling from 0 to 1.
        tw::KillTweens(body);
        body->SetLocalScale({0, 0, 0});
        popTween_ = tw::ScaleTo(body, 1.0f, kPopSeconds)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete(engine::Guard(this, [this] {
                            // Tested when the pop-in ends, not when it starts, so a clue tapped in
                            // between also keeps the button hidden.
                            if (!isBoxActive) ShowClose();
                        }));
    } else {
        Log::Error("TC_Game2_YZ_YCL: 没有设置main");
        if (!isBoxActive) ShowClose();
    }
    closeAc = std::move(action);
    // Every opening, not only the first.
    InitPanel();
    isInit = true;
    if (!isBoxActive) return;
    nodesteps::SetShown(photo.Get(), true);
    for (auto& h : canvasYes) nodesteps::SetShown(h.Get(), true);
    for (auto& h : canvasNo) nodesteps::SetShown(h.Get(), false);
    // Opening again during the wait starts the 5 s over instead of adding a second timer.
    apparitionWait_.Kill();
    apparitionWait_ =
        PXUtils::TimeTween(kApparitionDelay, {}, engine::Guard(this, [this] { Apparition(); }))
            .SetTarget(this);
}

void TC_Game2_YZ_YCL::CloseWindow() {
    if (IsCloseLocked()) return;
    // A pop-in still running would show the close button on a closed house.
    popTween_.Kill();
    BaseGamePanel::CloseWindow();
}

void TC_Game2_YZ_YCL::ShowClose() {
    // Uses the same test as CloseWindow, so the button is not brought up while a tap on it would
    // be refused.
    if (!IsCloseLocked()) nodesteps::SetShown(obj_Close.Get(), true);
}

// ---- the apparition --------------------------------------------------------------

void TC_Game2_YZ_YCL::Apparition() {
    // Two openings could each have started the wait; it plays once.
    if (!isBoxActive) return;
    // From here on an opening is an ordinary one: it starts no wait and shows the close button
    // after the pop-in.
    isBoxActive = false;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(kApparitionSound);
    engine::Image* back = bg.Get();
    engine::Image* figure = bgPerson.Get();
    nodesteps::SetShown(back, true);
    nodesteps::SetShown(figure, true);
    if (back) bgFade_ = FadeImage(back, 0.5f, 2.0f);
    if (!figure) {
        Log::Error("TC_Game2_YZ_YCL: 没有设置幻影");
        FigureArrived();
        return;
    }
    engine::Node* f = figure->GetNode();
    AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get();
    AT_TriggerElement* giver = task ? task->triggerEle.Get() : nullptr;
    // The giver's local position becomes the figure's own, so the two meet only if their parents
    // share one frame. Without a giver the figure shrinks where it stands.
    const engine::Vec3 to = giver ? giver->GetNode()->LocalPosition() : f->LocalPosition();
    tw::ScaleTo(f, kFigureScale, kMoveSeconds);
    // The move's completion carries the story on, which is why a move is started even when the
    // target is the figure's present place.
    tw::LocalMoveTo(f, to, kMoveSeconds).OnComplete(engine::Guard(this, [this] {
        FigureArrived();
    }));
}

void TC_Game2_YZ_YCL::FigureArrived() {
    if (engine::Image* back = bg.Get()) {
        // The fade in takes 2 s and the move 1 s, so that fade is normally still running here and
        // would go on writing the alpha against the new one.
        bgFade_.Kill();
        bgFade_ = FadeImage(back, 0.0f, 2.0f);
    }
    ShowClose();
    auto show = engine::Guard(this, [this] {
        if (AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get()) task->TriggerShow();
    });
    // The zero-length fade clears the figure before the giver shows; with no figure the giver is
    // shown directly, so the story goes on either way.
    if (engine::Image* figure = bgPerson.Get())
        FadeImage(figure, 0.0f, 0.0f).OnComplete(show);
    else
        show();
}

// ---- the clue -------------------------------------------------------------------

void TC_Game2_YZ_YCL::ChangeActive(::ElementContent* element) {
    if (!element) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Raised at the tap, before the house closes, because the next OpenGameWindow decides by this
    // flag whether to play the apparition.
    isBoxActive = true;
    engine::Node* node = element->GetNode();

    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->atFindEffect.Get() : nullptr;
    ATFoundEffect* effect =
        pool ? pool->Get<ATFoundEffect>(node->Position(), GetNode(), false) : nullptr;
    if (effect) {
        atFoundEffect = effect;
        engine::Vec2 size;
        int order = 0;
        if (engine::SpriteRenderer* sr = element->SprteR()) {
            order = sr->sortingOrder;
            const engine::Vec3 scale = node->LocalScale();
            // The sprite's size is scaled by the node: 2 wide at scale 0.5 counts as 1.
            size = {sr->Size().x * scale.x, sr->Size().y * scale.y};
        }
        // A panel's picture is its image: measured by its rect.
        if (size.x <= 0 || size.y <= 0)
            if (auto* rect = node->GetComponent<engine::UiRect>()) size = rect->Size();
        // A clue at order 5 passes 4; one without a renderer passes -1.
        effect->Play(size, order - 1, nullptr);
    } else {
        Log::Error("未找到寻物特效对象池");
    }

    // A second tap during the fade would run the whole sequence twice.
    element->SetClickState(false);
    tw::ScaleTo(node, engine::Vec3{0.3f, 1.2f, 1}, 0.15f).SetDelay(0.05f);
    tw::LocalMoveY(node, 1.0f, 0.15f).SetDelay(0.05f);
    engine::Handle<::ElementContent> h(element);
    // The stretch runs from 0.05 to 0.2 s and the fade from 0.2 to 0.27 s, so ClueFaded follows
    // about 0.27 s after the tap. It gets the element through a handle and copes with null.
    FadePicture(element, 0.0f, 0.07f).SetDelay(0.2f).OnComplete(engine::Guard(this, [this, h] {
        ClueFaded(h.Get());
    }));
}

void TC_Game2_YZ_YCL::ClueFaded(::ElementContent* element) {
    // The close-up takes the house's place; closing it leads back in, and
    // that opening plays the apparition.
    CloseWindow();
    // The close-up opens kPopSeconds after the closing was requested, not in the same step.
    PXUtils::TimeTween(
        kPopSeconds, {},
        engine::Guard(this,
                      [] {
                          if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                              level->Click_OpenGamePanel(kClueGameID);
                      }))
        .SetTarget(this);
    // Without isMoveDown the clue is left stretched, transparent and closed to taps.
    if (!isMoveDown || !element) return;
    engine::Node* node = element->GetNode();
    engine::Handle<::ElementContent> h(element);
    // After this 0.2 s wait the delays line up: scale and move take 0.1 + 0.3 s, the fade 0.3 +
    // 0.1 s, so all end together at 0.6 s. The clue returns to scale 1 and local y 0, not to
    // remembered values, so isMoveDown suits a clue placed that way.
    PXUtils::TimeTween(0.2f, {}, [h] {
        ::ElementContent* e = h.Get();
        if (!e) return;
        engine::Node* n = e->GetNode();
        tw::ScaleTo(n, 1.0f, 0.3f).SetDelay(0.1f);
        tw::LocalMoveY(n, 0.0f, 0.3f).SetDelay(0.1f);
        FadePicture(e, 1.0f, 0.1f).SetDelay(0.3f);
    }).SetTarget(node);
}

// ---- the box --------------------------------------------------------------------

void TC_Game2_YZ_YCL::OpenBox() {
    AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get();
    // Taps go off before the lock opens, and this class does not turn them on again.
    if (task) task->SetBoxTaps(false);
    if (TC_Game4_YZ2_YCL* lock = tC_Game4_YZ2_YCL.Get())
        lock->OpenWindow(nullptr);
    else
        Log::Error("TC_Game2_YZ_YCL: 没有设置铜环锁");
}

void TC_Game2_YZ_YCL::Z_ClickBox() {
    AT_IssueTask_YZ_YCL* task = aT_IssueTask_YZ_YCL.Get();
    if (!task) {
        Log::Error("TC_Game2_YZ_YCL: 没有设置老宅任务");
        return;
    }
    // Both pictures are changed before CompleteTask, so the finished look is in place when
    // completion begins.
    yzhouse::SetPicture(task->ItemAt(AT_IssueTask_YZ_YCL::kBoxItem), boxSpr);
    yzhouse::SetPicture(task->triggerEle.Get(), personSpr);
    task->CompleteTask({0, 0, 0});
}

QV_COMPONENT(TC_Game2_YZ_YCL);
