/*
 * Walks stage_ one way from 0 to 3, one step per accepted answer. Every click handler goes through
 * TakeAnswer, which checks the turn and records the choice in clickResult. The first two handlers
 * then write the next question's texts and let MoveOn swap the groups, in that order, so the texts
 * are in place before the group appears. The third looks the whole path up in kOutcomes and ends
 * in Win or Fail, while a skip goes straight to Win. Delayed callbacks are wrapped in
 * engine::Guard and consult isClosedWindow before closing the panel.
 */
#include "cities/DH/TC_Game6_DengShen_DH.h"

#include "cities/DH/AT_IssueTask_PB_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/NodeSteps.h"

using engine::Log;

namespace {

// Outcome of every path (q1, q2, q3): 0 wins, else the failure text.
// Text 9 belongs to the range but no path shows it.
constexpr int kOutcomes[3][2][2] = {
    {{7, 8}, {0, 10}},
    {{11, 12}, {13, 14}},
    {{15, 16}, {17, 17}},
};

// Works on the Graphic base, so MoveOn can use it for an answer image and for the text below it
// alike.
engine::Tween FadeTo(engine::Graphic* g, float alpha, float seconds, float delay) {
    return engine::tween::To(
               g, [](engine::Graphic& x) { return x.GetColor().a; },
               [](engine::Graphic& x, float a) { PXUtils::SetAlpha(&x, a); }, alpha, seconds)
        .SetDelay(delay);
}

// The first image that still resolves names the group; with none the result is null and MoveOn
// skips the switching of that group.
engine::Node* GroupOf(const std::vector<engine::Handle<engine::Image>>& images) {
    for (const auto& h : images)
        if (engine::Image* img = h.Get()) return img->GetNode()->Parent();
    return nullptr;
}

}  // namespace

void TC_Game6_DengShen_DH::Describe(engine::Fields<TC_Game6_DengShen_DH>& f) {
    using T = TC_Game6_DengShen_DH;
    f.Base<BaseGamePanel>();
    f.Field("first_buttons", &T::first_buttons);
    f.Field("first_images", &T::first_images);
    f.Field("second_buttons", &T::second_buttons);
    f.Field("second_images", &T::second_images);
    f.Field("thirdly_buttons", &T::thirdly_buttons);
    f.Field("thirdly_images", &T::thirdly_images);
    f.Field("_texts", &T::_texts);
    f.Field("title", &T::title);
    f.Field("FailTC", &T::FailTC);
    f.Field("text_failTC", &T::text_failTC);
    f.Field("aT_IssueTask_PB_DH", &T::aT_IssueTask_PB_DH);
    f.Field("skipButton", &T::skipButton);
    f.Field("doFadeTimes", &T::doFadeTimes);
    f.Field("setDelayTimes", &T::setDelayTimes);
}

// Two ids per first answer, 18 to 23: q1 = 2 with B gives 18 + 4 + 1 = 23, right below the first
// id of question 3.
int TC_Game6_DengShen_DH::SecondAnswerTextID(int q1, int ab) {
    return 18 + 2 * q1 + ab;
}

// Four ids per first answer, 24 to 35: q1 = 1, q2 = 0 with B gives 24 + 4 + 0 + 1 = 29.
int TC_Game6_DengShen_DH::ThirdAnswerTextID(int q1, int q2, int ab) {
    return 24 + 4 * q1 + 2 * q2 + ab;
}

int TC_Game6_DengShen_DH::OutcomeTextID(int q1, int q2, int q3) {
    // Keeps the table lookup in bounds. The handlers can't get -1, since TakeAnswer has already
    // refused such indices. As an example, path (0, 1, 0) reads 0 and wins, while (2, 1, 0) and
    // (2, 1, 1) share text 17.
    if (q1 < 0 || q1 > 2 || q2 < 0 || q2 > 1 || q3 < 0 || q3 > 1) return -1;
    return kOutcomes[q1][q2][q3];
}

void TC_Game6_DengShen_DH::OnCreate() {
    BaseGamePanel::OnCreate();
    // Scene calls carry no argument: each answer button is bound to its index.
    auto bind = [this](const Buttons& buttons, void (TC_Game6_DengShen_DH::*handler)(int)) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            engine::Button* b = buttons[i].Get();
            // A missing button is passed over without shifting the others: the third button still
            // reports 2 when the second is absent.
            if (!b) continue;
            const int index = static_cast<int>(i);
            b->Clicked().Add(
                engine::Guard(this, [this, handler, index] { (this->*handler)(index); }));
        }
    };
    bind(first_buttons, &TC_Game6_DengShen_DH::Z_ClickFirstButton);
    bind(second_buttons, &TC_Game6_DengShen_DH::Z_ClickSecondButton);
    bind(thirdly_buttons, &TC_Game6_DengShen_DH::Z_ClickThirdlyButton);
    // A wrong count is only logged and the panel stays usable, which is why the later steps check
    // sizes and handles again.
    if (first_buttons.size() != 3 || second_buttons.size() != 2 || thirdly_buttons.size() != 2 ||
        _texts.size() != 4)
        Log::Error("TC_Game6_DengShen_DH: 答案按钮或文本数量不对");
}

CFGMananger* TC_Game6_DengShen_DH::Cfg() {
    // Looked up again whenever the handle is empty, so answers don't depend on the first opening
    // having found the manager. The result can still be null.
    if (!cfgMgr.Get()) cfgMgr = CFGMananger::Instance();
    return cfgMgr.Get();
}

AT_TaskBase* TC_Game6_DengShen_DH::PanelTask() const {
    return aT_IssueTask_PB_DH.Get();
}

void TC_Game6_DengShen_DH::OpenGameWindow(std::function<void()> callback) {
    BaseGamePanel::OpenGameWindow(std::move(callback));
    isClosedWindow = false;
    // A decided quiz may be opened again, but then the skip is no longer offered.
    if (stage_ < 3) {
        if (engine::Button* skip = skipButton.Get()) skip->SetInteractable(true);
        OfferSkip(true);
    }
    // Later openings stop here and keep the prefixes already loaded.
    if (!isOnlyOne) return;
    isOnlyOne = false;
    cfgMgr = CFGMananger::Instance();
    // A missing prefix text keeps the built-in one rather than none.
    if (cfgMgr.Get()) {
        stringA = nodesteps::TextOr(kPrefixATextID, stringA);
        stringB = nodesteps::TextOr(kPrefixBTextID, stringB);
    }
}

void TC_Game6_DengShen_DH::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isClosedWindow = true;
}

void TC_Game6_DengShen_DH::SetAllAnswersActive(bool active) {
    for (const Buttons* list : {&first_buttons, &second_buttons, &thirdly_buttons})
        for (const auto& h : *list)
            if (engine::Button* b = h.Get()) b->SetInteractable(active);
}

bool TC_Game6_DengShen_DH::TakeAnswer(int stage, int index, int count, const Buttons& buttons,
                                      const Images& images) {
    // A refused answer changes nothing, and the calling handler must stop on false.
    if (stage_ != stage) return false;  // not this question's turn
    if (index < 0 || index >= count) {
        Log::Error("TC_Game6_DengShen_DH: 答案序号无效 " + std::to_string(index));
        return false;
    }
    clickResult[stage] = index;
    for (const auto& h : buttons)
        if (engine::Button* b = h.Get()) b->SetInteractable(false);
    // Fewer images than buttons costs only the highlight; the answer still counts.
    if (static_cast<size_t>(index) < images.size())
        if (engine::Image* chosen = images[index].Get()) chosen->SetColor(kChosenColor);
    // The turn passes before any fade starts, so a second click on the same question fails the
    // stage test. The third answer makes this 3, which also rules out a skip before Win or Fail
    // runs.
    stage_ = stage + 1;
    return true;
}

// After first answer 2, for example, ids 22 and 23 go to _texts[0] and _texts[1] behind the A and
// B prefixes. Without a config manager only the prefix is written.
void TC_Game6_DengShen_DH::SetAnswerTexts(int first, int textA, int textB) {
    CFGMananger* cfg = Cfg();
    const std::string font = cfg ? cfg->GetCurrentLanguageFont() : std::string();
    const int ids[2] = {textA, textB};
    const std::string* prefixes[2] = {&stringA, &stringB};
    for (int k = 0; k < 2; ++k) {
        if (static_cast<size_t>(first + k) >= _texts.size()) return;
        engine::Text* t = _texts[first + k].Get();
        if (!t) continue;
        t->SetFontName(font);
        t->SetText(*prefixes[k] + (cfg ? cfg->GetDynamicText(ids[k]).text : std::string()));
    }
}

void TC_Game6_DengShen_DH::MoveOn(const Images& from, const Images& to) {
    engine::Node* fromGroup = GroupOf(from);
    engine::Node* toGroup = GroupOf(to);
    // The callback runs after the fade, when the groups may be gone, so it holds handles and not
    // raw pointers.
    engine::Handle<engine::Node> fromH(fromGroup), toH(toGroup);
    auto next = engine::Guard(this, [this, fromH, toH, to] {
        if (engine::Node* g = fromH.Get()) g->SetActive(false);
        if (engine::Node* g = toH.Get()) g->SetActive(true);
        for (const auto& h : to)
            if (engine::Image* img = h.Get()) FadeTo(img, 1, doFadeTimes, 0);
    });
    // The group gives way when the last image's text has faded.
    engine::Tween last;
    // Every fade has the same delay and length, so the tween started last can stand for all of
    // them.
    for (const auto& h : from) {
        engine::Image* img = h.Get();
        if (!img) continue;
        last = FadeTo(img, 0, doFadeTimes, setDelayTimes);
        if (engine::Text* text = img->GetNode()->GetComponentInChildren<engine::Text>(true))
            last = FadeTo(text, 0, doFadeTimes, setDelayTimes);
    }
    // With no image to fade there is no tween to wait for; a timer of equal length, 0.1 + 0.4 =
    // 0.5 seconds by default, keeps the quiz from getting stuck.
    if (last.IsActive())
        last.OnComplete(next);
    else
        PXUtils::TimeTween(setDelayTimes + doFadeTimes, {}, next).SetTarget(this);
}

void TC_Game6_DengShen_DH::Z_ClickFirstButton(int index) {
    if (!TakeAnswer(0, index, 3, first_buttons, first_images)) return;
    SetAnswerTexts(0, SecondAnswerTextID(index, 0), SecondAnswerTextID(index, 1));
    MoveOn(first_images, second_images);
}

void TC_Game6_DengShen_DH::Z_ClickSecondButton(int index) {
    if (!TakeAnswer(1, index, 2, second_buttons, second_images)) return;
    const int q1 = clickResult[0];
    SetAnswerTexts(2, ThirdAnswerTextID(q1, index, 0), ThirdAnswerTextID(q1, index, 1));
    MoveOn(second_images, thirdly_images);
}

void TC_Game6_DengShen_DH::Z_ClickThirdlyButton(int index) {
    if (!TakeAnswer(2, index, 2, thirdly_buttons, thirdly_images)) return;
    const int outcome = OutcomeTextID(clickResult[0], clickResult[1], clickResult[2]);
    if (outcome == 0)
        Win();
    else
        Fail(outcome);
}

void TC_Game6_DengShen_DH::Win() {
    // Needed for the skip, which can arrive here from any earlier stage.
    stage_ = 3;
    HideSkip();
    auto end = engine::Guard(this, [this] {
        // The player may have closed the panel already; the task is completed either way.
        if (!isClosedWindow) CloseWindow();
        if (AT_IssueTask_PB_DH* task = aT_IssueTask_PB_DH.Get()) task->CompleteTask({0, 0, 0});
    });
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    ChallangeSucTC* suc = popups ? popups->GetChallangeSucTC_YJTc() : nullptr;
    if (!suc) {
        // Without the pop-up the won quiz must still complete its task.
        Log::Error("TC_Game6_DengShen_DH: 没有成功弹窗");
        end();
        return;
    }
    suc->OpenWindow(end, TaskSlot());
}

void TC_Game6_DengShen_DH::Fail(int textID) {
    stage_ = 3;
    CFGMananger* cfg = Cfg();
    if (engine::Text* t = text_failTC.Get()) {
        if (cfg) {
            t->SetFontName(cfg->GetCurrentLanguageFont());
            t->SetText(cfg->GetDynamicText(textID).text);
        }
    }
    HideSkip();
    if (engine::Node* card = FailTC.Get()) {
        card->SetActive(true);
        engine::tween::ScaleTo(card, 1.0f, kFailCardSeconds);
    }
    if (engine::Node* t = title.Get()) t->SetActive(false);
    // The task fails right away, while the card stays up until the timer below closes the panel.
    if (AT_IssueTask_PB_DH* task = aT_IssueTask_PB_DH.Get()) task->TaskManualFail();
    PXUtils::TimeTween(kFailCloseDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         if (!isClosedWindow) CloseWindow();
                                     }))
        .SetTarget(this);
}

void TC_Game6_DengShen_DH::SkipGame() {
    // A fade begun by MoveOn can still bring up the next question after the skip, so the buttons
    // of every question are switched off, not just the current ones.
    SetAllAnswersActive(false);
    Win();
}

QV_COMPONENT(TC_Game6_DengShen_DH);
