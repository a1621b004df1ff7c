/*
 * Runs a pouring puzzle with two possible targets. Opening the room draws the winning side into
 * tempInt, arming the stage enables the kettle, a tap on it reveals the two side buttons, and the
 * chosen side is judged when the pour ends. A correct pour is written to the city record and
 * completes the stage through the base room. A wrong one flips the winning side and goes to the
 * shared lose flow, whose retry comes back through GameAgain.
 */
#include "cities/TWG/TC_Game2_L1_TWG.h"

#include "cities/TWG/AT_IssueTask_RCZB_TWG.h"
#include "cities/TWG/LevelRecord_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"

void TC_Game2_L1_TWG::Describe(engine::Fields<TC_Game2_L1_TWG>& f) {
    using T = TC_Game2_L1_TWG;
    f.Base<TC_Game2_Room_TWG>();
    f.Field("kettle", &T::kettle);
    f.Field("left", &T::left);
    f.Field("right", &T::right);
    f.Field("openKettle", &T::openKettle);
    f.Field("leftKettle", &T::leftKettle);
    f.Field("rightKettle", &T::rightKettle);
    f.Field("leftLotus", &T::leftLotus);
    f.Field("rightLotus", &T::rightLotus);
    f.Field("whiteSpr", &T::whiteSpr);
    f.Field("redSpr", &T::redSpr);
    // OnCreate hooks up none of the three buttons, so their taps depend on these registered names.
    f.Method("ClickKettle", &T::ClickKettle);
    // Scene calls bind on the registered type only.
    f.Method("ClickRight", &T::ClickRight);
    f.Method("ClickLeft", &T::ClickLeft);
}

namespace tw = engine::tween;

namespace {

// Null in gives null out, so a handle's Get() can be passed straight through here and on into
// FadeImage.
engine::Image* ImageOf(engine::Component* c) {
    return c ? c->GetNode()->GetComponent<engine::Image>() : nullptr;
}

// With no image the callback still runs, at once, so a step that waits for the fade is not lost.
void FadeImage(engine::Image* img, float to, float seconds, std::function<void()> done = {}) {
    if (!img) {
        if (done) done();
        return;
    }
    auto t = tw::To(
        img, [](engine::Image& i) { return i.Alpha(); },
        [](engine::Image& i, float a) { i.SetAlpha(a); }, to, seconds);
    if (done) t.OnComplete(std::move(done));
}

void ClickSound() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
}

}  // namespace

void TC_Game2_L1_TWG::OnCreate() {
    TC_Game2_Room_TWG::OnCreate();
    // Nothing to pour until the stage is armed.
    SetButtons(false);
}

void TC_Game2_L1_TWG::SetButtons(bool on) {
    for (engine::Button* b : {kettle.Get(), left.Get(), right.Get()})
        if (b) b->SetInteractable(on);
}

// The side is drawn on every opening, before the completed check, so closing and reopening the
// room can change the answer.
bool TC_Game2_L1_TWG::OnOpening() {
    tempInt = engine::Random::Int(0, 6);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || !level->BaseIDGetAchieveIsComplete(TaskSlot())) return true;
    const auto stored = GetJson();
    // No record stops the opening before the skip offer. An empty list is a different case: no
    // lotus is shown and the opening goes on.
    if (!stored) return false;
    if (!stored->empty()) {
        // Only the first entry is read. It has to match, letter for letter, the strings that
        // Verdict and SkipGame store.
        if ((*stored)[0] == "Right") {
            if (engine::Image* l = rightLotus.Get()) l->SetAlpha(1);
        } else if ((*stored)[0] == "Left") {
            if (engine::Image* l = leftLotus.Get()) l->SetAlpha(1);
        }
    }
    return true;
}

void TC_Game2_L1_TWG::OnTaskArmed(AT_TaskBase& /*task*/) {
    ActiveKettle();
    OfferSkipIfArmed();
}

void TC_Game2_L1_TWG::ActiveKettle() {
    if (engine::Button* k = kettle.Get()) {
        engine::Vec3 p = k->GetNode()->LocalPosition();
        k->GetNode()->SetLocalPosition({p.x, p.y, -5});
        k->SetInteractable(true);
    }
}

void TC_Game2_L1_TWG::ClickKettle() {
    if (!IsArmed()) return;
    ClickSound();
    if (engine::Image* k = ImageOf(kettle.Get())) {
        startKettle = k->GetSprite();
        k->SetSprite(openKettle);
    }
    for (engine::Button* b : {left.Get(), right.Get()}) {
        if (!b) continue;
        b->GetNode()->SetActive(true);
        b->SetInteractable(true);
        if (engine::Image* img = ImageOf(b)) {
            // Starting from alpha 0 makes the button fade in from nothing, whatever alpha it had
            // before.
            img->SetAlpha(0);
            FadeImage(img, 1, 0.5f);
        }
    }
}

void TC_Game2_L1_TWG::Pour(bool toRight) {
    if (!IsArmed()) return;
    HideSkip();
    ClickSound();
    // All three buttons are switched off for the whole pour, so a second tap cannot start another
    // one while the timer runs.
    SetButtons(false);
    engine::Button* chosen = toRight ? right.Get() : left.Get();
    engine::Button* other = toRight ? left.Get() : right.Get();
    FadeImage(ImageOf(kettle.Get()), 0, 0.5f);
    FadeImage(ImageOf(other), 0, 0.5f);
    // The callback keeps handles instead of raw pointers, so a button that is gone when the fade
    // ends reads as null and is passed over.
    engine::Handle<engine::Button> lh(left.Get()), rh(right.Get());
    // The end of the chosen side's fade hides both buttons; the other side fades over the same
    // half second.
    FadeImage(ImageOf(chosen), 0, 0.5f, [lh, rh] {
        for (engine::Button* b : {lh.Get(), rh.Get()})
            if (b) b->GetNode()->SetActive(false);
    });
    engine::UiGroup* pouring = toRight ? rightKettle.Get() : leftKettle.Get();
    engine::Handle<engine::UiGroup> ph(pouring);
    PXUtils::TimeTween(
        kPourSeconds,
        [ph, toRight] {
            if (engine::UiGroup* g = ph.Get()) {
                g->GetNode()->SetActive(true);
                tw::FadeGroup(g, 1, toRight ? 0.5f : 0.7f);
            }
        },
        engine::Guard(this,
                      [this, ph, toRight] {
                          if (engine::Image* k = ImageOf(kettle.Get())) {
                              k->SetSprite(startKettle);
                              FadeImage(k, 1, 0.5f);
                          }
                          if (engine::UiGroup* g = ph.Get()) tw::FadeGroup(g, 0, 0.5f);
                          // The verdict comes before the lotus fades in, because a wrong pour
                          // changes its sprite to whiteSpr there and the fade should already show
                          // that picture.
                          Verdict(toRight);
                          FadeImage(toRight ? rightLotus.Get() : leftLotus.Get(), 1, 0.5f);
                      }))
        .SetTarget(this);
}

// With tempInt at 4, a pour to the right fails (4 > 2) and sets it to 6; left then passes (6 >= 3)
// and right would fail again. A failed left pour sets it to 0, which only right satisfies.
void TC_Game2_L1_TWG::Verdict(bool toRight) {
    const bool correct = toRight ? tempInt <= 2 : tempInt >= 3;
    if (correct) {
        if (engine::Node* c = obj_Close.Get()) c->SetActive(false);
        InitAndSendJson(toRight ? "Right" : "Left");
        Win();
        return;
    }
    if (engine::Image* lotus = toRight ? rightLotus.Get() : leftLotus.Get())
        lotus->SetSprite(whiteSpr);
    // The other side is right from now on, until the room is opened again.
    tempInt = toRight ? 6 : 0;
    // One second leaves room for the half-second lotus fade to finish, so the player sees the
    // result before the lose flow starts.
    PXUtils::TimeTween(1.0f, {},
                       engine::Guard(this, [this] { LoseFlow(kFailTextID, kAgainTextID, -1); }))
        .SetTarget(this);
}

// tempInt is left alone, so the side flipped by Verdict stays the right one. The side buttons take
// taps again, but Pour has hidden their nodes, so the kettle must be tapped first to bring them
// back.
void TC_Game2_L1_TWG::GameAgain() {
    if (!IsArmed()) return;
    SetButtons(true);
    OfferSkipIfArmed();
}

void TC_Game2_L1_TWG::SkipGame() {
    HideSkip();
    if (engine::Image* lotus = rightLotus.Get()) {
        // An earlier wrong pour to the right may have left whiteSpr on this lotus, so the winning
        // picture is set before the fade.
        lotus->SetSprite(redSpr);
        FadeImage(lotus, 1, 0.5f);
    }
    if (engine::Button* k = kettle.Get()) k->SetInteractable(false);
    if (engine::Node* c = obj_Close.Get()) c->SetActive(false);
    // A skip counts as a pour to the right whatever tempInt holds, which keeps the stored side in
    // step with the lotus shown above.
    InitAndSendJson("Right");
    Win();
}

// Reader and writer both take the key from the task class, so they cannot end up on different
// records.
std::optional<std::vector<std::string>> TC_Game2_L1_TWG::GetJson() {
    return twgrecord::GetList(AT_IssueTask_RCZB_TWG::kRecordKey);
}

void TC_Game2_L1_TWG::InitAndSendJson(const std::string& s) {
    twgrecord::AddToList(AT_IssueTask_RCZB_TWG::kRecordKey, s);
}

QV_COMPONENT(TC_Game2_L1_TWG);
