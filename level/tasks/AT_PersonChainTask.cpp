/*
 * Runs a chain of persons on top of a giver task. InitATItem stores the persons' own lines and
 * arms person 0; each accepted tap arms the next person through Arm, and the last one completes
 * the task at once or after completeDelay_. reached_ and taken_ decide which taps count, while
 * run_ ties a delayed completion to the chain that scheduled it. Completion and closing both pass
 * through RestoreOwnLines, which ends the chain.
 */
#include "level/tasks/AT_PersonChainTask.h"

#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_TaskItem_Colored.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_PersonChainTask::Describe(engine::Fields<AT_PersonChainTask>& f) {
    f.Base<AT_IssueTask>();
    f.Field("personStr", &AT_PersonChainTask::personStr);
}

using engine::Log;

namespace {

constexpr int kPlain = 0;
constexpr int kHighlight = 1;

}  // namespace

// The initialisers run in declaration order: personStr copies defaultLines before defaultLines_
// moves from it, and persons_ is counted from personStr afterwards. Reordering these members in
// the class could leave the lines empty or the count wrong.
AT_PersonChainTask::AT_PersonChainTask(int firstText, std::vector<std::string> defaultLines,
                                       float completeDelay, Repeat repeat)
    : personStr(defaultLines),
      defaultLines_(std::move(defaultLines)),
      firstText_(firstText),
      persons_(static_cast<int>(personStr.size())),
      completeDelay_(completeDelay),
      repeat_(repeat) {
    setStr.resize(personStr.size());
}

AT_TaskItem_Colored* AT_PersonChainTask::ColoredPerson(int k) const {
    return dynamic_cast<AT_TaskItem_Colored*>(Person(k));
}

// The size check also covers the time before the first InitATItem, when reached_ is still empty.
bool AT_PersonChainTask::IsReached(int k) const {
    return k >= 0 && k < static_cast<int>(reached_.size()) && reached_[k];
}

void AT_PersonChainTask::OnTriggerGranted() {
    // An authored list of another length would leave persons without a
    // line: the missing ones take the built-in lines.
    if (static_cast<int>(personStr.size()) != persons_) {
        Log::Warning("连锁人物台词数不符 成就ID:" + std::to_string(achievementID) + " 台词:" +
                     std::to_string(personStr.size()) + " 人物:" + std::to_string(persons_));
        for (size_t k = personStr.size(); k < defaultLines_.size(); ++k)
            personStr.push_back(defaultLines_[k]);
        personStr.resize(persons_);
    }
    givertask::LoadTexts(personStr, firstText_);
}

void AT_PersonChainTask::RefreshGlows() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_PersonChainTask::InitATItem() {
    // One entry per person, even for an absent one, so that setStr keeps the same index as
    // ATelements.
    setStr.assign(persons_, std::string());
    for (int k = 0; k < persons_; ++k) {
        AT_TaskItem* person = Person(k);
        if (!person) {
            Log::Error("连锁人物缺失 成就ID:" + std::to_string(achievementID) +
                       " 人物:" + std::to_string(k));
            continue;
        }
        engine::Vec3 p = person->GetNode()->LocalPosition();
        person->GetNode()->SetLocalPosition({p.x, p.y, -4});
        if (::ElementContent* content = person->ElementContent()) content->SetBoxState(true);
        // The glow shows the way: only the person the chain has reached.
        person->isShowTipsEffect = false;
        // Must be read before Arm(0) below, which gives person 0 the chain's first line.
        setStr[k] = person->chatStr;
    }
    reached_.assign(persons_, false);
    taken_.assign(persons_, false);
    lastTaken_ = false;
    chainRunning_ = true;
    // A completion still waiting from an earlier chain holds the old number and will be dropped.
    ++run_;
    Arm(0);
    RefreshGlows();
}

void AT_PersonChainTask::Arm(int k) {
    AT_TaskItem* person = Person(k);
    if (!person) return;
    reached_[k] = true;
    // Init_Chat replaces the person's tap actions, so arming again never
    // leaves two chain steps on one person.
    person->Init_Chat(true, k < static_cast<int>(personStr.size()) ? personStr[k] : std::string());
    person->isShowTipsEffect = true;
    if (AT_TaskItem_Colored* colored = ColoredPerson(k)) colored->SetChatColorType(kHighlight);
    // Added after Init_Chat, which would otherwise replace this action along with the older ones.
    if (::ElementContent* content = person->ElementContent())
        content->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, k] { ClickAchieveItem(k); })));
}

// With 3 persons, tapping 0 arms 1, tapping 1 arms 2, and tapping 2 takes the last step. Under
// Repeat::EachTap a second tap on person 0 arms person 1 again and calls OnChainStep(0) again.
void AT_PersonChainTask::ClickAchieveItem(int k) {
    if (!chainRunning_ || lastTaken_ || !IsReached(k)) return;
    if (repeat_ == Repeat::Once && taken_[k]) return;
    taken_[k] = true;
    if (AT_TaskItem* person = Person(k)) person->isShowTipsEffect = false;
    if (k < persons_ - 1) {
        Arm(k + 1);
        RefreshGlows();
        OnChainStep(k);
        return;
    }
    // Blocks further steps during the delay, so that repeated taps on the last person cannot
    // schedule a second completion.
    lastTaken_ = true;
    RefreshGlows();
    SetColors(kPlain);
    OnChainStep(k);
    if (completeDelay_ <= 0) {
        CompleteTask({0, 0, 0});
        return;
    }
    // The task may time out or be given up during the delay: that ends this
    // chain, and its completion must not finish a failed slot.
    const int run = run_;
    // If run_ was 1 when this was scheduled, a time-out raises it to 2 through RestoreOwnLines,
    // and the callback returns without completing.
    PXUtils::TimeTween(completeDelay_, {},
                       engine::Guard(this,
                                     [this, run] {
                                         if (run != run_ || IsTaskOver()) return;
                                         CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void AT_PersonChainTask::SetColors(int type) {
    for (int k = 0; k < persons_; ++k)
        if (AT_TaskItem_Colored* colored = ColoredPerson(k)) colored->SetChatColorType(type);
}

void AT_PersonChainTask::RestoreOwnLines() {
    // Before the chain started setStr holds nothing to give back.
    if (!chainRunning_) return;
    chainRunning_ = false;
    ++run_;
    for (int k = 0; k < persons_ && k < static_cast<int>(setStr.size()); ++k)
        if (AT_TaskItem* person = Person(k)) {
            person->isShowTipsEffect = false;
            person->Init_Chat(true, setStr[k]);
        }
}

void AT_PersonChainTask::CompleteTask(engine::Vec3 position) {
    // Read before the base call, since afterwards the task counts as over even when this very call
    // ended it.
    const bool over = IsTaskOver();
    AT_IssueTask::CompleteTask(position);  // an ended task only logs
    if (over) return;
    RestoreOwnLines();
    SetColors(kPlain);
}

void AT_PersonChainTask::CloseTask() {
    const bool over = IsTaskOver();
    AT_IssueTask::CloseTask();
    if (over) return;
    // Comes after the base closing, because AT_TaskBase::TaskEnd hands the items an empty line
    // that would otherwise replace the restored ones.
    RestoreOwnLines();  // the colours of the persons reached stay
}
