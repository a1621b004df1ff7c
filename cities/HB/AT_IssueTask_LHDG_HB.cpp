/*
 * Runs a reaction game on a clock that ticks in the per-frame update. The clock starts after the
 * giver's bubble, unless the task is over by then, and stops on a loss, the tenth right tap, a
 * failure or a time-out. Two countdowns share each frame: one loses the game at zero, the other
 * lights the next figure. Light-ups and right taps refill the first, while the marks of lit
 * figures decide whether a tap is right. A retry resets the counters and restarts the clock
 * without asking the giver again.
 */
#include "cities/HB/AT_IssueTask_LHDG_HB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_LHDG_HB::Describe(engine::Fields<AT_IssueTask_LHDG_HB>& f) {
    using T = AT_IssueTask_LHDG_HB;
    f.Base<AT_IssueTask>();
    f.Field("playerSpis", &T::playerSpis);
    f.Field("players", &T::players);
}

// Keeps a copy of every figure's own line, because the hint overwrites one of them during play and
// InitPeopleChat puts them back after a win. A missing figure still adds an empty entry, so that
// index i here stays figure i.
void AT_IssueTask_LHDG_HB::OnTriggerGranted() {
    chatInfo.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* figure = ItemAt(i);
        chatInfo.push_back(figure ? figure->chatStr : std::string());
    }
}

void AT_IssueTask_LHDG_HB::AfterTriggerChat(ATTriggerChatModel* bubble) {
    (void)bubble;
    if (IsTaskOver()) return;
    totalSwitch = true;
    timer = kAfterTap;
}

void AT_IssueTask_LHDG_HB::OnUpdate() {
    if (!totalSwitch) return;
    const float dt = engine::Time::DeltaTime();
    timer -= dt;
    addPlayerTimer -= dt;
    if (timer <= 0) Lose(kTimeText, false);
    // Up to three figures can be lit at once, since the third lights while two are. Without a tap,
    // light-ups come at about 0.2, 1.0 and 1.8 s; then none follows, and the 1.5 s left after the
    // third run out near 3.3 s.
    if (addPlayerTimer <= 0 && totalPlayers <= kMostLitForNext) {
        ChangeState();
        addPlayerTimer = kLightEvery;
    }
}

void AT_IssueTask_LHDG_HB::SetFigure(int i, int sprite) {
    engine::SpriteRenderer* figure = nodesteps::At(players, i);
    if (figure && sprite >= 0 && sprite < static_cast<int>(playerSpis.size()))
        figure->sprite = playerSpis[static_cast<size_t>(sprite)];
}

void AT_IssueTask_LHDG_HB::ChangeState() {
    firstChatInfo = nodesteps::TextOr(kFirstLineText, firstChatInfo);
    changeTimes += 1;
    // Ten light-ups are just enough for the ten taps a win needs. After the tenth nothing refills
    // the timer but right taps.
    if (changeTimes > kWinTaps) return;
    std::vector<int> candidates;
    for (int i = 0; i < kFigures; ++i)
        if (!isSelected[static_cast<size_t>(i)] && i != nowPos) candidates.push_back(i);
    if (candidates.empty()) return;
    selectedIndex = candidates[static_cast<size_t>(
        engine::Random::Int(0, static_cast<int>(candidates.size())))];
    SetFigure(selectedIndex, kLit);
    timer = kAfterLight;
    totalPlayers += 1;
    isSelected[static_cast<size_t>(selectedIndex)] = true;
    // Only the first figure lit speaks the hint. A retry after a wrong tap clears isFirst, so it
    // is heard again; a retry after a time loss does not.
    if (!isFirst) {
        if (AT_TaskItem* figure = ItemAt(selectedIndex)) {
            // The line replaces the figure's tap actions: its find comes back.
            figure->Init_Chat(true, firstChatInfo);
            figure->ClickChat();
            if (::ElementContent* content = figure->ElementContent()) {
                const int i = selectedIndex;
                content->AddL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this, i] { ClickAchieveItem(i); })));
            }
        }
        isFirst = true;
    }
    engine::Log::Info("亮灯人物:" + std::to_string(selectedIndex));
}

void AT_IssueTask_LHDG_HB::ClickAchieveItem(int i) {
    // Taps count only while the game runs (not during the request, the
    // loss's pop-ups or the success).
    if (!totalSwitch || i < 0 || i >= kFigures) return;
    if (!isSelected[static_cast<size_t>(i)]) {
        Lose(kWrongText, true);
        return;
    }
    // Barred from the next light-up, so the same figure never lights twice running. As this starts
    // at 0, figure 0 cannot be the first to light.
    nowPos = i;
    SetFigure(i, kUnlit);
    findTime += 1;
    totalPlayers -= 1;
    isSelected[static_cast<size_t>(i)] = false;
    usedPlayers.push_back(i);
    // Sets the time left rather than adding to it: a tap with 1.4 s to go cuts it to 1 s.
    timer = kAfterTap;
    if (findTime < kWinTaps) return;
    // The clock stops before the success shows, or the timer could still run out behind it and
    // lose a won game.
    totalSwitch = false;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            if (IsTaskOver()) return;  // timed out meanwhile
                            CompleteTask({0, 0, 0});
                            TaskEnd();
                            ChangeSprite(kUnlit);
                            InitPeopleChat();
                        }));
}

void AT_IssueTask_LHDG_HB::Lose(int reasonText, bool hintAgain) {
    totalSwitch = false;
    ShowPanelLoseFlow(reasonText, kAgainText, achievementID,
                      engine::Guard(this, [this, hintAgain] { Retry(hintAgain); }),
                      engine::Guard(this, [this] {
                          TaskManualFail();
                          ChangeSprite(kUnlit);
                      }));
}

void AT_IssueTask_LHDG_HB::Retry(bool hintAgain) {
    if (IsTaskOver()) return;
    addPlayerTimer = kFirstLight;
    // Clears the lit marks together with the sprites, which has to go with the zeroed
    // totalPlayers: a mark left over would keep its figure out of the draw.
    ChangeSprite(kUnlit);
    totalPlayers = 0;
    changeTimes = 0;
    nowPos = 0;
    findTime = 0;
    timer = kAfterTap;
    if (hintAgain) isFirst = false;
    totalSwitch = true;
}

void AT_IssueTask_LHDG_HB::ChangeSprite(int index) {
    for (int i = 0; i < kFigures; ++i) {
        SetFigure(i, index == kLit ? kLit : kUnlit);
        if (index != kLit) isSelected[static_cast<size_t>(i)] = false;
    }
}

void AT_IssueTask_LHDG_HB::InitPeopleChat() {
    for (int i = 0;
         i < static_cast<int>(ATelements.size()) && i < static_cast<int>(chatInfo.size()); ++i)
        if (AT_TaskItem* figure = ItemAt(i))
            figure->Init_Chat(true, chatInfo[static_cast<size_t>(i)]);
}

void AT_IssueTask_LHDG_HB::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    totalSwitch = false;
}

void AT_IssueTask_LHDG_HB::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    totalSwitch = false;
}

QV_COMPONENT(AT_IssueTask_LHDG_HB);
