/*
 * Deals seven pictures to the task's items from a 0/1 layout in data, where 1 marks the odd item,
 * and judges the player's tap. Once the level has loaded, the layout comes from the save for a
 * completed slot or from a shuffle, and GenerateData turns it into sprites through NextPicture. A
 * tap then ends in CompleteTask or in the lose panel, with isGameOver holding back further taps.
 * TaskGot stores the layout for later visits.
 */
#include "cities/NMG/AT_IssueTask_BLS_NMG.h"

#include <utility>

#include "cities/NMG/NMGSavedKeys.h"
#include "cities/NMG/NMGTaskSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_BLS_NMG::Describe(engine::Fields<AT_IssueTask_BLS_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("sprites", &AT_IssueTask_BLS_NMG::sprites);
    f.Field("blackHole", &AT_IssueTask_BLS_NMG::blackHole);
}

namespace {

constexpr const char* kOutOfRange = "数组越界， 检查 AT_IssueTask_NMG";
constexpr const char* kWrongDefault = "不对哦，再仔细看看！";

}  // namespace

void AT_IssueTask_BLS_NMG::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The slot's souvenir flag is known once the level's saved data is in.
    level->AddLevelCommomHandel(engine::Guard(this, [this] { OnLevelLoaded(); }));
}

void AT_IssueTask_BLS_NMG::OnLevelLoaded() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && level->BaseIDGetAchieveIsComplete(kSlot)) {
        // A longer stored list would run past the seven pictures.
        std::optional<std::vector<int>> stored = NMGSavedKeys::GetJson(kKey, kCount);
        if (!stored) return;  // saved before layouts were kept: the scene's pictures stay
        _data = std::move(*stored);
        for (size_t i = 0; i < _data.size(); ++i) {
            if (_data[i] == 1) ShowCompleteView(static_cast<int>(i));
            data[i] = _data[i];
        }
    } else {
        RandomArrayOrder(data);
    }
    // Storing the 0/1 layout is enough: NextPicture draws nothing at random, so the same layout
    // gives the same pictures again.
    GenerateData();
}

void AT_IssueTask_BLS_NMG::RandomArrayOrder(std::array<int, kCount>& a) {
    // A Fisher-Yates shuffle: Int leaves out its upper bound, so n = 7 swaps a[6] with one of a[0]
    // to a[6]. The loop stops at 2 because a[0] could only swap with itself.
    for (int n = kCount; n >= 2; --n) std::swap(a[n - 1], a[engine::Random::Int(0, n)]);
}

// In counts, 1 is a picture still waiting for its twin and 2 a finished one. The layout
// 0/0/0/1/0/0/0 gives pictures 0, 0, 1, 2, 1, 3, 3: the odd item takes 2 while picture 1 is half
// dealt, the next item steps back to finish 1, and the one after jumps over 2 to start 3.
int AT_IssueTask_BLS_NMG::NextPicture(bool isRight, int i, int& s, std::map<int, int>& counts) {
    auto countOf = [&counts](int k) {
        auto it = counts.find(k);
        return it == counts.end() ? 0 : it->second;
    };
    // A picture is booked once with 1 or 2; booking it again is the fault.
    auto book = [&counts](int k, int n) { return counts.emplace(k, n).second; };
    if (isRight) {
        if (i > 0 && countOf(s) != 0) ++s;
        // Booked with 2 at once, so that no later item joins it as a twin.
        return book(s, 2) ? s : -1;
    }
    // A half-dealt picture behind the cursor goes first; left alone, it would look like a second
    // odd one.
    if (countOf(s - 1) == 1) {
        counts[--s] = 2;
    } else if (countOf(s) == 0) {
        book(s, 1);
    } else if (countOf(s) == 1) {
        counts[s] = 2;
    } else if (countOf(s + 1) == 1) {
        counts[++s] = 2;
    } else if (countOf(s + 1) == 2) {
        s += 2;
        if (!book(s, 1)) return -1;
    } else {
        book(++s, 1);
    }
    return s;
}

void AT_IssueTask_BLS_NMG::GenerateData() {
    spriteIdx = 0;
    useSpriteDic.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        // The step runs before the item is checked, so a missing item still uses up its picture
        // and the others keep theirs.
        int picture = i < kCount ? NextPicture(data[i] == 1, i, spriteIdx, useSpriteDic) : -1;
        AT_TaskItem* item = ItemAt(i);
        if (picture < 0 || picture >= static_cast<int>(sprites.size()) || !item) {
            engine::Log::Error(kOutOfRange);
            continue;
        }
        item->SetElementSprite(sprites[picture]);
    }
}

void AT_IssueTask_BLS_NMG::ShowCompleteView(int idx) {
    AT_TaskItem* item = ItemAt(idx);
    if (!item) return;
    if (engine::Node* main = item->MainObj()) main->SetActive(false);
    if (engine::Node* hole = blackHole.Get()) {
        hole->SetLocalPosition(item->GetNode()->LocalPosition());
        hole->SetActive(true);
    }
}

void AT_IssueTask_BLS_NMG::ClickAchieveItem(int clickItemIndex) {
    if (isGameOver) return;
    if (clickItemIndex < 0 || clickItemIndex >= kCount) {
        engine::Log::Error(kOutOfRange);
        return;
    }
    if (data[clickItemIndex] == 1) {
        AT_IssueTask::ClickAchieveItem(clickItemIndex);
        ShowCompleteView(clickItemIndex);
        CompleteTask({0, 0, 0});
    } else {
        WrongPick(clickItemIndex);
    }
    // The retry callback in WrongPick clears this again; giving up leaves it set.
    isGameOver = true;
}

void AT_IssueTask_BLS_NMG::WrongPick(int i) {
    const std::string line =
        nodesteps::TextOr(kWrongText, kWrongDefault, nodesteps::MissingText::Warn);
    nmgsteps::Say(ItemAt(i), line, 1, ChatOffset::mid, {}, kWrongHold);
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { isGameOver = false; }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

std::string AT_IssueTask_BLS_NMG::LayoutText() const {
    std::string text;
    for (int i = 0; i < kCount; ++i) text += (i ? "/" : "") + std::to_string(data[i]);
    return text;
}

void AT_IssueTask_BLS_NMG::TaskGot() {
    AT_IssueTask::TaskGot();
    // A refused take keeps the task open; the layout is kept only once taken.
    if (isTaskGet) NMGSavedKeys::InitAndSendJson(kKey, LayoutText());
}

QV_COMPONENT(AT_IssueTask_BLS_NMG);
