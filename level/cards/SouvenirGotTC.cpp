/*
 * Shows a taken souvenir as a timed animation and adds a VIP's extra gold to the saved player
 * data. OpenWindow stops any earlier run, resets the parts, pays the extra and builds amSeq. When
 * the gold line has finished typing, isCanClose turns true, and until then CloseWindw does
 * nothing. The endless turning of the light is kept in lightTurn_, apart from amSeq, so both have
 * to be killed together.
 */
#include "level/cards/SouvenirGotTC.h"

#include <sstream>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Typewriter.h"
#include "level/LevelSceneMananger.h"
#include "level/SouvenirGold.h"
#include "level/bar/PassCollectBox.h"
#include "level/popups/PopupParts.h"

void SouvenirGotTC::Describe(engine::Fields<SouvenirGotTC>& f) {
    f.Field("shadeObj", &SouvenirGotTC::shadeObj).OrFind("shade");
    f.Field("mainObj", &SouvenirGotTC::mainObj).OrFind("main");
    f.Field("showObj", &SouvenirGotTC::showObj).OrFind("main/show");
    f.Field("closeButtonObj", &SouvenirGotTC::closeButtonObj).OrFind("main/close");
    f.Field("objImg_Close", &SouvenirGotTC::objImg_Close).OrFind("main/closeHint");
    f.Field("ewaiVIPText", &SouvenirGotTC::ewaiVIPText).OrFind("main/show/vip");
    f.Field("goldText", &SouvenirGotTC::goldText).OrFind("main/show/gold");
    f.Field("titleText", &SouvenirGotTC::titleText).OrFind("main/show/title");
    f.Field("showImage", &SouvenirGotTC::showImage).OrFind("main/show/img");
    f.Field("diCircleRTran", &SouvenirGotTC::diCircleRTran).OrFind("main/show/circle");
    f.Field("diLightRTran", &SouvenirGotTC::diLightRTran).OrFind("main/show/light");
    f.Method("CloseWindw", &SouvenirGotTC::CloseWindw);
}

namespace {

namespace tw = engine::tween;

// The platform's default decimal form of a float: no trailing zeros.
std::string Decimal(float v) {
    std::ostringstream out;
    // A stream prints up to six significant digits, so 12.0 gives "12" and 12.5 gives "12.5".
    out << v;
    return out.str();
}

// Texts of the language, keeping a default where the language has none.
template <size_t N>
void TakeTexts(std::array<std::string, N>& into, int first, int second) {
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    const int ids[] = {first, second};
    LocalizedTexts texts = cfg->GetDynamicText(ids);
    // Results are matched by position, and the loop stops at the shorter list, so a short answer
    // leaves the remaining defaults in place.
    for (size_t i = 0; i < N && i < texts.texts.size(); ++i)
        if (!texts.texts[i].empty()) into[i] = texts.texts[i];
}

engine::Tween TypeInto(const engine::Handle<engine::Text>& text, std::string line, float seconds) {
    engine::Handle<engine::Text> h = text;
    // The lambda holds a handle instead of a pointer, so typing into a text that has been
    // destroyed simply does nothing.
    return tw::Typewriter(
        [h](const std::string& s) {
            if (engine::Text* t = h.Get()) t->SetText(s);
        },
        std::move(line), seconds);
}

}  // namespace

// IsOpen reads mainObj, so hiding it here also makes the pop-up count as closed until the first
// OpenWindow.
void SouvenirGotTC::OnCreate() {
    popup::SetShown(shadeObj, false);
    popup::SetShown(mainObj, false);
}

// Killing amSeq alone would leave the light turning, because its tween is started by a callback
// and is not part of the sequence.
void SouvenirGotTC::StopAnimations() {
    amSeq.Kill();
    lightTurn_.Kill();
}

void SouvenirGotTC::OpenWindow(engine::SpritePtr sprite, std::string title, int getMoney,
                               std::function<void()> obj) {
    isCanClose = false;
    // Must come before the reset below, or tweens of an earlier opening would keep writing to the
    // same nodes.
    StopAnimations();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ChangeStateImediate(nullptr);
    closeCallBack = std::move(obj);

    popup::SetShown(showObj, false);
    popup::SetShown(shadeObj, true);
    popup::SetShown(mainObj, true);
    TakeTexts(info1, 20048, 20049);
    TakeTexts(info, 30071, 30072);
    popup::SetShown(closeButtonObj, true);
    popup::SetShown(objImg_Close, false);
    if (engine::Image* img = showImage.Get()) img->SetSprite(std::move(sprite));
    if (engine::Text* t = titleText.Get()) t->SetText(std::move(title));
    // Both lines stay blank for the first second, so the amounts of the last souvenir must not
    // remain visible.
    if (engine::Text* t = goldText.Get()) t->SetText("");
    if (engine::Text* t = ewaiVIPText.Get()) t->SetText("");
    engine::Node* circle = diCircleRTran.Get();
    engine::Node* light = diLightRTran.Get();
    if (circle) circle->SetLocalScale({0, 0, 1});
    if (light) {
        light->SetLocalScale({0, 0, 1});
        // A killed turn leaves the light at whatever angle it had reached.
        light->SetLocalEulerAngles({0, 0, 0});
    }
    popup::SetShown(showObj, true);

    amSeq = engine::tween::NewSequence();
    if (circle)
        amSeq.Insert(0, tw::ScaleTo(circle, 1.0f, kCircleSeconds).SetEase(engine::Ease::OutBack));
    if (light) {
        // The light grows from 0.7 to 1.0 seconds, starting just before the circle is done at 0.75
        // and ending as the lines begin.
        amSeq.Insert(kLightAt, tw::ScaleTo(light, 1.0f, kLightSeconds));
        // The turn starts from a callback because a tween that loops forever inside the sequence
        // would keep it from ending. Beyond360 makes -360 a full turn; taken as a plain angle it
        // would equal the start and nothing would move.
        amSeq.InsertCallback(kLightAt, engine::Guard(this, [this] {
                                 engine::Node* l = diLightRTran.Get();
                                 if (!l) return;
                                 lightTurn_ = tw::LocalRotateTo(l, {0, 0, -360}, kLightTurnSeconds,
                                                                tw::AngleMode::Beyond360)
                                                  .SetEase(engine::Ease::Linear)
                                                  .SetLoops(-1, engine::LoopMode::Restart);
                             }));
    }
    if (engine::Text* t = goldText.Get()) t->GetNode()->SetLocalPosition({-4.7f, -68.4f, 0});
    if (engine::Text* t = ewaiVIPText.Get()) t->GetNode()->SetLocalPosition({-1.7f, -100.85f, 0});

    // A VIP's extra share of the souvenir's gold; the bar has paid the rest.
    const float extraExact = SouvenirGold::VipShare() * static_cast<float>(getMoney);
    // The exact share is only displayed, while the whole number from VipExtra is what gets paid,
    // so the line can show a fraction that the gold count doesn't receive.
    const int extra = SouvenirGold::VipExtra(getMoney);
    DataManager* data = DataManager::Instance();
    // Paid on opening, not on closing, so every call of OpenWindow pays once.
    if (data && extra != 0) data->localSaveStruct.PlayerDataAsset.AddGoldCount(extra);

    // Typed even when the share is 0; the line then ends in "0".
    amSeq.Insert(kLinesAt, TypeInto(ewaiVIPText, info[0] + Decimal(extraExact), kTypeSeconds));
    amSeq.Insert(kLinesAt, TypeInto(goldText, info[1] + std::to_string(getMoney), kTypeSeconds)
                               .OnComplete(engine::Guard(this, [this] {
                                   popup::SetShown(objImg_Close, true);
                                   isCanClose = true;
                               })));
    amSeq.SetTarget(this);
}

void SouvenirGotTC::CloseWindw() {
    if (!isCanClose) return;
    // Cleared first, so a second click or a call from inside the callback returns at once.
    isCanClose = false;
    StopAnimations();
    popup::SetShown(shadeObj, false);
    popup::SetShown(mainObj, false);
    if (closeCallBack) {
        // Copied because the callback may open the pop-up again, which replaces closeCallBack
        // while it runs.
        auto cb = closeCallBack;
        cb();
    }
    // Comes after the callback, so the guide step starts once the caller's own action has run.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->StartSCTSGuide();
}

bool SouvenirGotTC::IsOpen() const {
    return popup::IsShown(mainObj);
}

QV_COMPONENT(SouvenirGotTC);
