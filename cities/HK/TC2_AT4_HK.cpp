/*
 * Plays a short acted order between two speakers and then asks four questions about it. InitPanel
 * fills in the texts and, after a delay, starts OnChatStart, which calls itself again as each
 * bubble ends. After the third line it pops up the card and hands over to ResetGame. Question and
 * Answer then serve the quiz by its turn.
 */
#include "cities/HK/TC2_AT4_HK.h"

#include "cities/HK/AT04_YBMJ_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/chat/ChatElement.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void TC2_AT4_HK::Describe(engine::Fields<TC2_AT4_HK>& f) {
    using T = TC2_AT4_HK;
    DescribeQuiz(f);
    f.Field("feitu", &T::feitu);
    f.Field("waimai", &T::waimai);
    f.Field("questionPanel", &T::questionPanel);
    f.Field("task", &T::task);
}

// The acted lines and questions are the script's (texts 3048-3057); the
// prices of questions 1, 2 and 4 are the panel's own, the right one being
// the price the script names.
TC2_AT4_HK::TC2_AT4_HK()
    : QuizPanel({.failText = kFailText, .againText = kAgainText}),
      chatInfo{"老板，来一份叉烧饭！", "好嘞，叉烧饭一份，还要什么？", "一份叉烧饭多少钱？"},
      turn1{"一份叉烧饭多少钱？", "28.0", "32.0", "36.0", "38.0"},
      turn2{"一杯冻柠茶多少钱？", "12.0", "16.0", "18.0", "20.0"},
      turn3{"客人最后加点了什么？", "云吞面", "菠萝油", "蛋挞", "奶茶"},
      turn4{"一共要付多少钱？", "48.0", "50.0", "52.0", "54.0"} {
    defaultSlot = 4;
}

AT_TaskBase* TC2_AT4_HK::PanelTask() const {
    return task.Get();
}

std::vector<std::string> TC2_AT4_HK::Question(int t) const {
    const std::array<std::string, 5>* q[] = {&turn1, &turn2, &turn3, &turn4};
    // A turn outside 0 to 3 gives an empty question instead of reading past the table.
    if (t < 0 || t > 3) return {};
    return {q[t]->begin(), q[t]->end()};
}

bool TC2_AT4_HK::Answer(int index) {
    return turn >= 0 && turn < 4 && index == rightIndex[static_cast<size_t>(turn)];
}

void TC2_AT4_HK::InitPanel() {
    // Must run before turn1[0] is filled below, which copies the loaded third line.
    for (int i = 0; i < 3; ++i) chatInfo[i] = nodesteps::TextOr(kFirstChatText + i, chatInfo[i]);
    // The third acted line is also the first question.
    turn1[0] = chatInfo[2];
    turn2[0] = nodesteps::TextOr(kSecondQuestionText, turn2[0]);
    // Here the question and all four answers come from the table; for the other three questions
    // only the question does.
    for (int i = 0; i < 5; ++i) turn3[i] = nodesteps::TextOr(kThirdQuestionText + i, turn3[i]);
    turn4[0] = nodesteps::TextOr(kFourthQuestionText, turn4[0]);
    PXUtils::TimeTween(kStartDelay, {}, engine::Guard(this, [this] { OnChatStart(0); }))
        .SetTarget(this);
}

void TC2_AT4_HK::OnChatStart(int step) {
    // Steps 0 to 2 each speak one line; step 3 ends the scene and opens the quiz.
    if (step >= 3) {
        engine::Node* card = questionPanel.Get();
        if (card) {
            card->SetActive(true);
            // Scaled to nothing first, so the pop grows from zero to full size.
            card->SetLocalScale({0, 0, 0});
            engine::tween::ScaleTo(card, 1.0f, kCardPopSeconds).SetEase(engine::Ease::OutBack);
        }
        ResetGame();
        return;
    }
    // Step 1 is the reply and belongs to waimai; steps 0 and 2 are feitu's.
    ChatElement* speaker = (step == 1 ? waimai : feitu).Get();
    timedbubble::Look look;
    look.holdSeconds = kLineSeconds;
    look.colorType = 1;
    // Without a speaker the offset falls back to the middle, and the line is still passed on to be
    // shown.
    look.offset = speaker ? speaker->chatOffset : ChatOffset::mid;
    look.top = true;
    timedbubble::Show(givertask::ChatAnchor(speaker), chatInfo[static_cast<size_t>(step)], look,
                      engine::Guard(this, [this, step] { OnChatStart(step + 1); }));
}

QV_COMPONENT(TC2_AT4_HK);
