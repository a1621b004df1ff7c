/*
 * Runs a serving game in which dishes are announced one by one in a drawn order and the player
 * picks a table for each. InitTask draws the order; an accepted giver tap starts DialogShow, which
 * leads through ShowBtn to Z_ClickBtn. There isGameOver judges the dish, and the game goes on to
 * the next one, opens the lose flow or completes. selectCai marks the dish in play, while
 * IsPlaying and isSkip stop delayed steps that come too late. A finished game stores its order,
 * and IsComplete uses it to lay the tables again.
 */
#include "cities/YCL/AT_IssueTask_HPJB_YCL.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "cities/YCL/AT_TaskItem_HPJB_YCL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

using engine::Log;
using engine::Node;

namespace {

constexpr float kFirstDishDelay = 3.0f;   // from the accepted giver tap
constexpr float kAnnounceSeconds = 3.0f;  // a dish's announcement
constexpr float kButtonsDelay = 1.0f;     // after it, before the buttons fade in
constexpr float kFadeSeconds = 1.0f;
constexpr float kSkipDelay = 0.35f;

}  // namespace

void AT_IssueTask_HPJB_YCL::Describe(engine::Fields<AT_IssueTask_HPJB_YCL>& f) {
    using T = AT_IssueTask_HPJB_YCL;
    f.Base<AT_PanelGameTask>();
    f.Field("imaCai", &T::imaCai);
    f.Field("btns", &T::btns);
    f.Field("pos_1", &T::pos_1);
    f.Field("pos_2", &T::pos_2);
    f.Field("pos_3", &T::pos_3);
    f.Field("startCaiPos", &T::startCaiPos);
    f.Field("correct1", &T::correct1);
    f.Field("correct2", &T::correct2);
    f.Field("correct3", &T::correct3);
    f.Field("person", &T::person);
    f.Field("aTBaseMananger", &T::aTBaseMananger);
    f.Field("tC_Game1_HPJB_YCL", &T::gamePanel);
    f.Field("skipButton", &T::skipButton);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

// ---- scene parts ---------------------------------------------------------------

AT_TaskItem_HPJB_YCL* AT_IssueTask_HPJB_YCL::Chef() const {
    // Item 0 must be the chef; a missing item or one of another type gives null, so callers test
    // the result.
    return dynamic_cast<AT_TaskItem_HPJB_YCL*>(ItemAt(0));
}

AT_TaskItem_HPJB_YCL* AT_IssueTask_HPJB_YCL::Customer(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= person.size()) return nullptr;
    return person[static_cast<size_t>(i)].Get();
}

Node* AT_IssueTask_HPJB_YCL::Dish(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= imaCai.size()) return nullptr;
    return imaCai[static_cast<size_t>(i)].Get();
}

Node* AT_IssueTask_HPJB_YCL::Place(int table, int seat) const {
    const std::vector<engine::Handle<Node>>* places = nullptr;
    if (table >= 0 && static_cast<size_t>(table) < pos.size()) places = &pos[table];
    if (!places || seat < 0 || static_cast<size_t>(seat) >= places->size()) {
        Log::Error("饭店桌位不存在 桌:" + std::to_string(table) + " 位:" + std::to_string(seat));
        return nullptr;
    }
    return (*places)[static_cast<size_t>(seat)].Get();
}

// Returns a reference so that Z_ClickBtn can advance the table's own counter in place. Any number
// other than 0 or 1 means the third table, so the range must be checked beforehand.
int& AT_IssueTask_HPJB_YCL::UsedPlaces(int table) {
    return table == 0 ? pos1_index : table == 1 ? pos2_index : pos3_index;
}

const std::vector<int>& AT_IssueTask_HPJB_YCL::TableList(int table) const {
    return table == 0 ? correct1 : table == 1 ? correct2 : correct3;
}

Node* AT_IssueTask_HPJB_YCL::SkipNode() const {
    engine::Button* b = skipButton.Get();
    return b ? b->GetNode() : nullptr;
}

// Dish 2 belongs to table 0, dish 5 to table 1 and dish 6 to table 2. Only LayOut uses this split;
// during play the correct lists decide.
int AT_IssueTask_HPJB_YCL::TableOfDish(int dish) {
    return dish < 3 ? 0 : dish < 6 ? 1 : 2;
}

int AT_IssueTask_HPJB_YCL::CityID() const {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level ? level->levelID : 0;
}

bool AT_IssueTask_HPJB_YCL::SlotDone() const {
    if (ATBaseMananger* tasks = aTBaseMananger.Get())
        return tasks->isAcieveFinish.At(achievementID, false);
    Log::Error("AT_IssueTask_HPJB_YCL: 没有设置任务管理");
    return false;
}

// ---- start --------------------------------------------------------------------

AT_IssueTask_HPJB_YCL::AT_IssueTask_HPJB_YCL() {
    refusedSouvenir = RefusedSouvenir::Holds;
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_HPJB_YCL::OnCreate() {
    AT_PanelGameTask::OnCreate();
    // Also for the later visits, whose restore runs without InitTask.
    pos = {pos_1, pos_2, pos_3};
    for (int k = 0; k < static_cast<int>(btns.size()); ++k)
        if (engine::Button* b = btns[k].Get())
            b->Clicked().Add(engine::Guard(this, [this, k] { Z_ClickBtn(k); }));
}

void AT_IssueTask_HPJB_YCL::InitTask() {
    givertask::LoadTexts(chushiDialog, kChefLinesID);
    givertask::LoadTexts(personDialog, kOrderLinesID);
    orgionDialog.clear();
    // The customers' own lines are saved before ClickTriggerEle replaces them with orders;
    // CompleteTask puts them back from here by the same index, which is why a missing customer
    // still gets an empty entry.
    for (size_t i = 0; i < person.size(); ++i) {
        AT_TaskItem_HPJB_YCL* c = person[i].Get();
        orgionDialog.push_back(c ? c->chatStr : std::string());
    }
    AT_PanelGameTask::InitTask();
    if (imaCai.size() != static_cast<size_t>(kDishCount) || person.size() < personDialog.size())
        Log::Error("饭店菜品或客人数量不符 菜:" + std::to_string(imaCai.size()) +
                   " 客人:" + std::to_string(person.size()));
    pos = {pos_1, pos_2, pos_3};
    for (int k = 0; k < kTableCount; ++k)
        if (pos[k].size() < static_cast<size_t>(kSeats[k]))
            Log::Error("饭店桌位不足 桌:" + std::to_string(k));
    RandCai();
}

// Draws every dish once by rejecting repeats. randIndex and cai stay parallel: if randIndex starts
// 4, 0, then cai starts Dish(4), Dish(0). A missing dish still takes a null entry, so positions do
// not shift.
void AT_IssueTask_HPJB_YCL::RandCai() {
    randIndex.clear();
    cai.clear();
    while (static_cast<int>(randIndex.size()) < kDishCount) {
        const int r = engine::Random::Int(0, kDishCount);
        if (std::find(randIndex.begin(), randIndex.end(), r) != randIndex.end()) continue;
        randIndex.push_back(r);
        cai.push_back(Dish(r));
    }
}

void AT_IssueTask_HPJB_YCL::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_PanelGameTask::ClickTriggerEle();
    // Goes on only if this very tap switched isTaskTrigger on; a repeated or refused tap would
    // otherwise start a second chain of announcements.
    if (wasTriggered || !isTaskTrigger) return;
    PXTimes::AddTime(kFirstDishDelay, engine::Guard(this, [this] { DialogShow(); }));
    ShowSkipButtonLater(SkipNode(), kSkipDelay);
    for (size_t i = 0; i < person.size() && i < personDialog.size(); ++i) {
        AT_TaskItem_HPJB_YCL* c = person[i].Get();
        if (!c) continue;
        c->chatStr = personDialog[i];
        c->ChangeClickChatColor(1);
    }
    if (AT_TaskItem_HPJB_YCL* chef = Chef()) chef->ChangeClickChatColor(1);
}

void AT_IssueTask_HPJB_YCL::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    if (auto* talker = dynamic_cast<AT_TaskItem_HPJB_YCL*>(item))
        talker->ShowChat();
    else
        item->ClickChat();
}

// ---- announcing and serving -------------------------------------------------------

void AT_IssueTask_HPJB_YCL::DialogShow() {
    auto announce = engine::Guard(this, [this] {
        // Checked when the callback runs, since the game may have ended or been skipped after the
        // delay was started.
        if (isSkip || !IsPlaying()) return;
        Node* dish = selectCai < static_cast<int>(cai.size())
                         ? cai[static_cast<size_t>(selectCai)].Get()
                         : nullptr;
        if (!dish) return;
        dish->SetActive(true);
        AT_TaskItem_HPJB_YCL* chef = Chef();
        // The line is chosen by the dish's place among its siblings, not by its place in the draw.
        // isGameOver judges by the same number, so reordering the dish nodes changes both the
        // spoken line and the right table.
        const size_t line = static_cast<size_t>(dish->SiblingIndex());
        if (chef && line < chushiDialog.size()) chef->chatStr = chushiDialog[line];
        if (chef && clickCount <= kDishCount - 1) chef->ShowChat();
    });
    auto then = engine::Guard(this, [this] {
        if (clickCount > kDishCount - 1) return;
        PXUtils::TimeTween(kButtonsDelay, {}, engine::Guard(this, [this] { ShowBtn(); }))
            .SetTarget(this);
    });
    // The buttons become tappable about 5 s after this starts: 3 s of announcement, 1 s of waiting
    // and 1 s of fading. The first dish adds the 3 s delay from ClickTriggerEle, 8 s in all.
    PXUtils::TimeTween(kAnnounceSeconds, announce, then).SetTarget(this);
}

void AT_IssueTask_HPJB_YCL::FadeButton(int table, float alpha, bool enableAtEnd) {
    engine::Button* b = static_cast<size_t>(table) < btns.size() ? btns[table].Get() : nullptr;
    if (!b) {
        Log::Error("饭店没有桌子按钮:" + std::to_string(table));
        return;
    }
    // A fade still running (a fade-in cut short by a skip) must not switch
    // the button on afterwards.
    buttonFades_[table].Kill();
    engine::Image* image = b->GetNode()->GetComponent<engine::Image>();
    if (!image) {
        // With no image there is nothing to fade, so the button is enabled at once; otherwise the
        // table could never be chosen.
        if (enableAtEnd) b->SetInteractable(true);
        return;
    }
    // The fade outlives this call, so the callback looks the button up again through a handle
    // instead of keeping the raw pointer.
    engine::Handle<engine::Button> h(b);
    buttonFades_[table] = engine::tween::To(
                              image, [](const engine::Image& i) { return i.Alpha(); },
                              [](engine::Image& i, float a) { i.SetAlpha(a); }, alpha, kFadeSeconds)
                              .OnComplete([h, enableAtEnd] {
                                  if (engine::Button* button = h.Get(); button && enableAtEnd)
                                      button->SetInteractable(true);
                              });
}

void AT_IssueTask_HPJB_YCL::ShowBtn() {
    if (isSkip || !IsPlaying()) return;
    // A full table has selectIndex 1 and stays hidden; the others hold -1.
    for (int k = 0; k < kTableCount; ++k)
        if (selectIndex[k] == -1) FadeButton(k, 1, true);
}

void AT_IssueTask_HPJB_YCL::CloseBtn() {
    for (int k = 0; k < kTableCount; ++k) {
        if (engine::Button* b = static_cast<size_t>(k) < btns.size() ? btns[k].Get() : nullptr)
            b->SetInteractable(false);
        FadeButton(k, 0, false);
    }
}

void AT_IssueTask_HPJB_YCL::Z_ClickBtn(int index) {
    if (index < 0 || index >= kTableCount) {
        Log::Error("饭店桌子编号无效:" + std::to_string(index));
        return;
    }
    // A button left over from an ended game, or a full table, serves nothing.
    if (!IsPlaying() || isSkip || selectIndex[index] == 1 ||
        selectCai >= static_cast<int>(cai.size()))
        return;
    CloseBtn();
    int& used = UsedPlaces(index);
    Node* dish = cai[static_cast<size_t>(selectCai)].Get();
    // The seat is the counter's value before it grows, so a table's first dish takes seat 0. Local
    // positions are copied, which fits only while dishes and places share the same parent space.
    if (Node* place = Place(index, used); dish && place)
        dish->SetLocalPosition(place->LocalPosition());
    used += 1;
    if (used >= kSeats[index]) selectIndex[index] = 1;
    // Advanced before the verdict: isGameOver looks at selectCai - 1, so after the first tap
    // selectCai is 1 and cai[0] is judged.
    selectCai += 1;
    clickCount += 1;
    if (isGameOver(index) && selectCai < static_cast<int>(cai.size())) DialogShow();
}

// Returns true when the dish was served at a right table, not when the game has ended. A wrong
// table opens the lose flow and returns false, so the caller announces nothing more. The last
// right dish also completes the task and returns true; the caller's check of selectCai against
// cai.size() then prevents another announcement.
bool AT_IssueTask_HPJB_YCL::isGameOver(int index) {
    Node* dish = selectCai >= 1 && selectCai <= static_cast<int>(cai.size())
                     ? cai[static_cast<size_t>(selectCai - 1)].Get()
                     : nullptr;
    // A missing dish gets -1, which counts as a wrong table unless the list itself holds -1.
    const int s = dish ? dish->SiblingIndex() : -1;
    const std::vector<int>& list = TableList(index);
    if (std::find(list.begin(), list.end(), s) == list.end()) {
        ShowPanelLoseFlow(kWrongTableTextID, kAgainTextID, achievementID,
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { CloseGame(); }));
        return false;
    }
    if (clickCount < kDishCount) return true;
    HideIfShown(SkipNode());
    // The order is stored before the task completes, so the record is already there for IsComplete
    // once the slot counts as done.
    InitAndSendJson(randIndex);
    CompleteTask({0, 0, 0});
    for (const auto& h : person)
        if (AT_TaskItem_HPJB_YCL* c = h.Get()) {
            // The qualified name calls ChatElement's own OnStart even if the customer's class
            // overrides it.
            c->ChatElement::OnStart();
            c->ChangeClickChatColor(0);
        }
    if (AT_TaskItem_HPJB_YCL* chef = Chef()) chef->ChangeClickChatColor(0);
    return true;
}

// ---- retry, giving up and the skip ----------------------------------------------------

void AT_IssueTask_HPJB_YCL::GameAgain() {
    // The slot may have run out while the pop-ups showed.
    if (!IsPlaying()) return;
    // All progress goes back to the start, but randIndex and cai are kept, so a retry announces
    // the same dishes in the same order. selectIndex must return to -1, or tables filled in the
    // lost round would keep their buttons hidden.
    selectCai = 0;
    clickCount = 0;
    pos1_index = pos2_index = pos3_index = 0;
    selectIndex.fill(-1);
    Node* start = startCaiPos.Get();
    for (const auto& h : imaCai) {
        Node* dish = h.Get();
        if (!dish) continue;
        if (start) dish->SetLocalPosition(start->LocalPosition());
        dish->SetActive(false);
    }
    DialogShow();
    InitATItem();
}

void AT_IssueTask_HPJB_YCL::CloseGame() {
    HideIfShown(SkipNode());
    TaskManualFail();
}

void AT_IssueTask_HPJB_YCL::OnClickSkipButton() {
    SkipRules rules;
    rules.hideWhenIdle = true;
    TapSkipButton(
        *this, rules, panelsteps::SkipAdvID(achievementID), SkipNode(),
        [this] { return IsPlaying() && !isSkip; }, [this] { SkipGame(); });
}

void AT_IssueTask_HPJB_YCL::SkipGame() {
    HideIfShown(SkipNode());
    selectCai = 0;
    clickCount = 0;
    pos1_index = pos2_index = pos3_index = 0;
    // From here on, announcements and button fades still waiting on a timer return without doing
    // anything.
    isSkip = true;
    if (AT_TaskItem_HPJB_YCL* chef = Chef(); chef && chushiDialog.size() > kDishCount)
        chef->chatStr = chushiDialog[kDishCount];
    CloseBtn();
    std::vector<int> byIndex;
    for (int i = 0; i < kDishCount; ++i) byIndex.push_back(i);
    LayOut(byIndex);
    InitAndSendJson(randIndex);
    CompleteTask({0, 0, 0});
}

// Seats dishes in list order with its own counters, leaving the play counters alone. For {4, 0,
// 3}, dish 4 takes seat 0 of table 1, dish 0 takes seat 0 of table 0, and dish 3 takes seat 1 of
// table 1.
void AT_IssueTask_HPJB_YCL::LayOut(const std::vector<int>& dishes) {
    std::array<int, kTableCount> used{0, 0, 0};
    for (int d : dishes) {
        Node* dish = Dish(d);
        if (!dish) {
            Log::Error("饭店菜品不存在:" + std::to_string(d));
            continue;
        }
        dish->SetActive(true);
        const int table = TableOfDish(d);
        if (Node* place = Place(table, used[table])) dish->SetLocalPosition(place->LocalPosition());
        used[table] += 1;
    }
}

// ---- the task's end --------------------------------------------------------------

void AT_IssueTask_HPJB_YCL::CompleteTask(engine::Vec3 position) {
    // An ended task ignores the completion (the base logs it).
    if (IsTaskOver()) {
        AT_PanelGameTask::CompleteTask(position);
        return;
    }
    for (size_t i = 0; i < person.size(); ++i) {
        AT_TaskItem_HPJB_YCL* c = person[i].Get();
        if (!c) continue;
        c->ChangeClickChatColor(0);
        // Customers beyond the saved lines keep their current text.
        c->Init_Chat(1, true, i < orgionDialog.size() ? orgionDialog[i] : c->chatStr);
    }
    // Until the souvenir is taken the restaurant stays open: it is handed
    // out over the panel.
    AT_PanelGameTask::CompleteTask(position);
}

// ---- the saved order ----------------------------------------------------------------

std::optional<std::vector<std::string>> AT_IssueTask_HPJB_YCL::GetJson() {
    return LevelInfoStore::GetList(CityID(), kRecordKey);
}

void AT_IssueTask_HPJB_YCL::InitAndSendJson(const std::vector<int>& list) {
    std::vector<std::string> items;
    items.reserve(list.size());
    for (int d : list) items.push_back(std::to_string(d));
    LevelInfoStore::SetList(CityID(), kRecordKey, items);
}

// Accepts only a complete order. The right count, the range check and the ban on repeats together
// mean that each dish appears exactly once. On failure `why`, which may be null, receives the
// first reason found.
std::optional<std::vector<int>> AT_IssueTask_HPJB_YCL::ParseOrder(
    const std::vector<std::string>& entries, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<std::vector<int>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (entries.size() != static_cast<size_t>(kDishCount))
        return fail("数量" + std::to_string(entries.size()));
    std::vector<int> order;
    std::array<bool, kDishCount> seen{};
    for (const std::string& e : entries) {
        int d = -1;
        const char* end = e.data() + e.size();
        auto [p, ec] = std::from_chars(e.data(), end, d);
        // from_chars stops at the first character that is not part of the number, so "3x" parses
        // as 3 and is refused only because p is not at the end. "-1" parses fully and fails the
        // range check instead.
        if (e.empty() || ec != std::errc() || p != end) return fail("不是整数:" + e);
        if (d < 0 || d >= kDishCount) return fail("超出范围:" + e);
        if (seen[static_cast<size_t>(d)]) return fail("重复:" + e);
        seen[static_cast<size_t>(d)] = true;
        order.push_back(d);
    }
    return order;
}

void AT_IssueTask_HPJB_YCL::IsComplete() {
    // Restores at most once, and only for a finished slot. isOne is set just before the layout, so
    // a missing or invalid record leaves it off and a later call tries again.
    if (isOne || !SlotDone()) return;
    std::optional<std::vector<std::string>> saved = GetJson();
    if (!saved) {
        // A member of another kind is damage; no member is only an old save.
        if (const std::string other = LevelInfoStore::Get(CityID(), kRecordKey); !other.empty())
            Log::Error("饭店上菜记录不是列表，不恢复:" + other);
        return;
    }
    std::string why;
    std::optional<std::vector<int>> order = ParseOrder(*saved, &why);
    if (!order) {
        Log::Error("饭店上菜记录无效，不恢复:" + why);
        return;
    }
    isOne = true;
    LayOut(*order);
}

QV_COMPONENT(AT_IssueTask_HPJB_YCL);
