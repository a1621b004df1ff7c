#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_PanelGameTask.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// Slot 7, three experiments, one a visit, in panel 7: each shows two sides
// and the player picks the right choice button. Passing the first or the
// second saves the progress ("TestTimes") and the task waits for the next
// visit; the third wins. Giving up after a wrong pick starts the series
// over (-1); a paid skip wins the whole task.
class AT_IssueTask_NBEJ_QH : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NBEJ_QH>& f);

    static constexpr int kSlot = 7;
    static constexpr int kPanel = 7;
    static constexpr int kPassedText = 3222;
    static constexpr int kAgainText = 3223;
    static constexpr int kWrongText = 3224;
    static constexpr float kResultDelay = 0.5f;
    static constexpr float kSkipWinDelay = 1;

    AT_IssueTask_NBEJ_QH();

    void OnCreate() override;
    void InitNBEJ();
    void ChangeRound();
    void ClickButton(int index);
    void ChangeBtnState(bool isOpen);
    void ShowTestSuccess();
    void SkipGame();
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    bool CanPick() const { return IsGameLive() && !picked_; }

    std::vector<engine::Handle<engine::Node>> testOne_Left;
    std::vector<engine::Handle<engine::Node>> testOne_Right;
    std::vector<engine::SpritePtr> temperatureSpi;
    engine::Handle<engine::Image> testTwo_Left;
    engine::Handle<engine::Image> testTwo_Right;
    std::vector<engine::SpritePtr> flowerSpri;
    engine::Handle<engine::Image> testThree_Left;
    engine::Handle<engine::Image> testThree_Right;
    std::vector<engine::Handle<engine::Button>> chooseButton;
    engine::Handle<::ElementContent> trigger;
    int nowRightChoose = 0;
    int testTimes = 0;
    std::string triggerChat = "今天的实验非常成功，明天我们进一步研究。";

protected:
    void OnTriggerGranted() override;
    void OnArmed() override;

private:
    void ShowResult();
    bool picked_ = false;  // a pick or a skip is being decided
};
