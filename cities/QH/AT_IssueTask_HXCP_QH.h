#pragma once

#include <vector>

#include "cities/QH/AT_IssueTask_Code_QH.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The signal machine: once given, the machine's bubble flashes and its
// pointer shows positions 1, 3, 2, 1, 3, 1 in a pass of 23.5 s that
// repeats; the hint bubble opens after the sixth turn of the first pass
// (19 s); its panel (0) takes 1, 9, 4, 9. The pattern stops when the task
// ends; at a time-out the hint bubble closes with it.
class AT_IssueTask_HXCP_QH : public AT_IssueTask_Code_QH {
public:
    static void Describe(engine::Fields<AT_IssueTask_HXCP_QH>& f);

    static constexpr int kPanel = 0;
    static constexpr float kPassSeconds = 23.5f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kRestAngle = -150;
    static const std::vector<int> kPointerNums;
    static const std::vector<float> kPointDegrees;  // positions 1-4

    // The pattern at `t` seconds into a pass.
    struct Pose {
        float angle = kRestAngle;
        bool machineBubble = false;  // the machine's bubble is open
    };
    static Pose PoseAt(float t);
    // When the sixth turn of a pass has ended (the hint bubble opens then).
    static float HintSeconds();

    void OnCreate() override;
    void OnUpdate() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    void FailAction() override;
    void ShowPassword();
    void StopPassword();
    void ShowMachinePaopao();
    void CloseMachinePaopao();
    bool IsPatternRunning() const { return running_; }

    engine::Handle<engine::Node> pointer;
    engine::Handle<engine::Node> machinePaopao;
    engine::Handle<engine::Text> machineText;
    bool isMachinePaopaoShowing = false;
    bool isFirst = true;

protected:
    std::vector<int> RightRes() const override { return {1, 9, 4, 9}; }
    int PanelID() const override { return kPanel; }
    void OnGiven() override { ShowPassword(); }

private:
    bool running_ = false;
    float passTime_ = 0;
};
