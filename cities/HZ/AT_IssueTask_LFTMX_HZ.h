#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/random/RandomGenerator.h"
#include "level/tasks/AT_IssueTask.h"

// Pop-up items in the scene: after the start count-down, every 4 s two or
// three of the eight items pop up at random holes among thirteen for 2 s.
// Items 0-5 are to be found (the count shows six); 6 and 7 are traps, and
// tapping one fails the task without a retry.
class AT_IssueTask_LFTMX_HZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LFTMX_HZ>& f);

    static constexpr int kHoles = 13;
    static constexpr int kTraps = 2;
    static constexpr int kFirstTrap = 6;
    static constexpr float kWaveSeconds = 4;
    static constexpr float kShownSeconds = 2;
    static constexpr float kRise = 0.13f;
    static constexpr int kTrapText = 1808;

    // How many items a wave shows: three on a coin of 1 when more than two
    // can pop, else two.
    static int WaveSize(size_t candidates, int coin) { return coin == 1 && candidates > 2 ? 3 : 2; }
    // Every entry swapped in turn with one drawn from the whole list.
    template <class List>
    static void Shuffle(List& list, engine::RandomGenerator& rng) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i)
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(rng.Int(n))]);
    }

    void OnUpdate() override;
    std::string GetTaskCountInfo(bool isAutoAdd) override;
    std::string GetChatStr() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskTimeOut() override;
    // The next wave's candidates and holes.
    void RandomList();

    std::vector<engine::Handle<engine::Node>> pos;
    engine::Handle<engine::Node> atSix_SCBGL_Chufa;
    bool isStartGame = false;
    float timer = 0;
    std::vector<int> clickIndex = {0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> randomList;
    std::array<int, kHoles> randomAry = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

private:
    void Wave();
    void Stop();
    int ToFind() const { return setCount - kTraps; }
};
