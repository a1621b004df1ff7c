#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_CountedRequestTask.h"

// West Lake vinegar fish: a grass carp (item 0), rice vinegar (1), soy
// sauce (2) and starch (3 and up), one each; the bubble names the starch
// before the soy sauce. The fish shows only once the fisherman has said his
// three lines (taps at least 3.3 s apart). Lines of eight.
class AT_IssueTask_WNZL_HZ : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_WNZL_HZ>& f);

    static constexpr int kFirstLine = 1828;
    static constexpr float kFishermanRest = 3.3f;
    static constexpr float kFishScale = 0.2f;

    // Texts 1809 to 1813.
    AT_IssueTask_WNZL_HZ();

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskTimeOut() override;
    // The fisherman tapped (after his line).
    void ClickFisherman();

    // The bubble's counts, in its order, by count_ele entry.
    static constexpr std::array<int, 4> kShown = {0, 1, 3, 2};

    std::array<int, 4> count_ele{};
    engine::Handle<ChatElement> chatElement;
    std::vector<std::string> chatString_yuwong;
    std::string yuwongStartChat;
    int clickCount = 1;  // the fisherman's next line; 10 once the fish shows

protected:
    int& Counter(int k) override;
    int CounterOfItem(int itemIndex) const override;

private:
    void GiveFishermanHisLine();
    bool fishermanSet_ = false;
};
