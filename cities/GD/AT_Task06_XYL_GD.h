#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/IElmement.h"
#include "level/tasks/AT_IssueTask.h"

// The yachts: once accepted, the boat opens the flower code (panel 5) and
// the four yachts take taps; at the fourth tap their order is judged
// against the code. A wrong order offers a retry, then the failure.
class AT_Task06_XYL_GD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task06_XYL_GD>& f);

    static constexpr int kGameID = 5;
    static constexpr int kAgainText = 2102;
    static constexpr int kLossText = 2101;
    static constexpr int kYachts = 4;
    static constexpr float kFadeOutSeconds = 0.55f;
    static constexpr float kFadeInSeconds = 0.2f;

    void InitResult(const std::vector<int>& order) { result = order; }
    void TriggerTask() override;
    void ClickYouTing(int i);
    bool isSUc() const;
    void CompleteTask(engine::Vec3 position) override;
    // An ended task: the boat and the yachts take no more taps.
    void CloseTask() override;

    engine::Handle<IElmement> elemt_Chuan;
    std::vector<engine::Handle<IElmement>> element_YouTing;
    std::vector<int> result{-1, -1, -1, -1};
    std::vector<int> clickResult;

private:
    void SetYachtBoxes(bool on);
    void FadeYacht(int i, float alpha, float seconds);
    void Retry();
};
