#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The three windows: each step the windows show the step's picture and two
// decoys; the window with the step's picture is the right tap (text 1700 in
// a 1 s bubble, the step's line, the giver one station on); a wrong tap
// starts the sequence over, the giver back at the first station. n right
// taps in a row complete the task.
class AT_Base_XiZangBiYanHu : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Base_XiZangBiYanHu>& f);

    static constexpr int kRightText = 1700;
    static constexpr int kWindows = 3;

    // The pictures the windows show at step `k` of `n` pictures: k and two
    // decoys drawn from 1 to n - 1, shuffled by three swaps.
    static std::vector<int> Pictures(int k, int n, engine::RandomGenerator& rng);

    void InitTask() override;
    void InitATItem() override;
    void CloseTask() override;
    void InitData();
    void UpdateWindowColor(int k);
    void ClickWindowOfIndex(int w);

    std::vector<engine::Handle<::ElementContent>> windows;
    std::vector<engine::SpritePtr> windowSprites;
    std::vector<engine::Vec3> positions;
    engine::Handle<engine::Node> lines;
    int clickIdx = 0;
    std::vector<int> sp_idxs;
    std::vector<int> windowOfColors;
    bool isOver = false;
    bool isCanClick = false;

private:
    void MoveGiver(int station, float seconds, std::function<void()> then);
    engine::Node* Marker(int w) const;
};
