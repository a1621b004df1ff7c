/*
 * Plays a dialogue in three parts spread over the days of the scene clock. Within a part
 * OnChatStart speaks one line through Say, whose end calls OnChatStart with the next step; past
 * the last line it either fades the giver out or opens the panel. The finished fade sets
 * isCanShow, which lets the next Day notice in OnDayChange advance turn and make both characters
 * tappable again. So turn picks the part, and isCanShow marks the wait between two parts.
 */
#include "cities/HK/AT06_WJN_HK.h"

#include <vector>

#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "level/NodeSteps.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT06_WJN_HK::Describe(engine::Fields<AT06_WJN_HK>& f) {
    f.Base<AT_IssueTask>();
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

namespace {

// The speakers of each part's steps before its last one: G the giver, I item 0.
enum Speaker { G, I };
struct Line {
    Speaker who;
    int line;  // 1..8
};
const std::vector<Line> kParts[3] = {
    {{G, 1}, {I, 2}, {G, 3}},
    {{I, 4}, {G, 5}},
    {{G, 6}, {I, 7}, {G, 8}},
};

}  // namespace

AT06_WJN_HK::AT06_WJN_HK()
    : chatInfo{"喂，你的表几点了？",
               "差一分钟就三点。",
               "这一分钟，我会记住的。",
               "你还记得那一分钟吗？",
               "我答应过你，会记住。",
               "我明天还会来。",
               "那我们就做一分钟的朋友。",
               "从现在开始，一分钟。",
               "",
               "",
               ""} {}

void AT06_WJN_HK::ClickTriggerEle() {
    if (isTaskTrigger) return;
    if (!ClaimTriggerSlot()) return;
    // LoadTexts works on a vector, so the array is copied out and back; the vector has to keep at
    // least 11 entries for the copy back. This comes before InitATItem, which speaks the first
    // line at once.
    std::vector<std::string> lines(chatInfo.begin(), chatInfo.end());
    givertask::LoadTexts(lines, kFirstText);
    for (size_t i = 0; i < chatInfo.size(); ++i) chatInfo[i] = lines[i];
    TriggerTask();
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    InitATItem();
}

void AT06_WJN_HK::SetColliders(bool on) {
    if (AT_TaskItem* other = ItemAt(0))
        if (::ElementContent* c = other->ElementContent()) c->SetBoxState(on);
    if (AT_TriggerElement* giver = triggerEle.Get())
        if (::ElementContent* c = giver->ElementContent()) c->SetBoxState(on);
}

void AT06_WJN_HK::InitATItem() {
    SetColliders(false);
    turn = 0;
    OnChatStart(0);
    // The returned state is not used: the day on which the task is given doesn't count as a new
    // morning.
    LevelSceneManager_HK::Subscribe(*this, [this](DayNightTime state) { OnDayChange(state); });
}

void AT06_WJN_HK::OnChatStart(int step) {
    if (IsTaskOver() || turn < 0 || turn > 2) return;
    const std::vector<Line>& part = kParts[turn];
    if (step < static_cast<int>(part.size())) {
        const Line& l = part[static_cast<size_t>(step)];
        IElmement* speaker = l.who == G ? static_cast<IElmement*>(triggerEle.Get())
                                        : static_cast<IElmement*>(ItemAt(0));
        Say(speaker, l.line, step + 1);
        return;
    }
    if (turn < 2) {
        GiverFadesOut();
        return;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT06_WJN_HK::Say(IElmement* speaker, int line, int nextStep) {
    auto* chat = dynamic_cast<ChatElement*>(speaker);
    timedbubble::Look look;
    look.holdSeconds = kLineSeconds;
    look.colorType = 1;
    look.offset = chat ? chat->chatOffset : ChatOffset::mid;
    timedbubble::Show(givertask::ChatAnchor(speaker), chatInfo[static_cast<size_t>(line - 1)], look,
                      engine::Guard(this, [this, nextStep] { OnChatStart(nextStep); }));
}

void AT06_WJN_HK::GiverFadesOut() {
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) nodesteps::SetShown(giver->TaskIconPos(), false);
    ::ElementContent* content = giver ? giver->ElementContent() : nullptr;
    engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr;
    auto ended = engine::Guard(this, [this] { isCanShow = true; });
    fade_.Kill();
    // Without a sprite there is nothing to fade, yet isCanShow must still be set or the story
    // would never reach its next part.
    if (!sr) {
        ended();
        return;
    }
    fade_ = engine::tween::To(
                sr, [](engine::SpriteRenderer& s) { return s.color.a; },
                [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.0f, kFadeOutSeconds)
                .OnComplete(ended);
}

void AT06_WJN_HK::OnDayChange(DayNightTime state) {
    // A Day notice that arrives while a part plays or before the fade has ended is ignored, and
    // the story waits for the next one.
    if (state != DayNightTime::Day || !isCanShow || IsTaskOver()) return;
    if (turn < 2) turn += 1;  // one part a morning
    isCanShow = false;
    AT_TriggerElement* giver = triggerEle.Get();
    ::ElementContent* content = giver ? giver->ElementContent() : nullptr;
    if (engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr) {
        fade_.Kill();
        fade_ = engine::tween::To(
            sr, [](engine::SpriteRenderer& s) { return s.color.a; },
            [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 1.0f, kFadeInSeconds);
    }
    if (giver) nodesteps::SetShown(giver->TaskIconPos(), true);
    SetColliders(true);
    auto start = engine::Action::From(engine::Guard(this, [this] {
        // Off before the first line, because another tap would start the same part again alongside
        // the running one.
        SetColliders(false);
        OnChatStart(0);
    }));
    if (AT_TaskItem* other = ItemAt(0))
        if (::ElementContent* c = other->ElementContent()) c->SetL_ClickAction(start);
    if (content) content->SetL_ClickAction(start);
}

QV_COMPONENT(AT06_WJN_HK);
