#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The taiji painting in the scene: three buckets of primary paint (0, 1, 2).
// The giver asks three times in a row: green (paints 1 and 2), purple (0 and
// 2), then black again (all three); a tap on the reset sign starts the next
// request. A wrong mix fails with the shared failure and try-again pop-ups,
// and a retry starts over from green.
class AT_IssueTask_BX_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BX_LJS>& f);

    static constexpr int kPaints = 3;
    static constexpr int kLines = 3;              // chatStr
    static constexpr int kFirstLineTextID = 300;  // chatStr, kLines lines
    static constexpr int kAgainTextID = 303;
    static constexpr int kFailTextID = 304;

    // Which object a mix shows: one of the three lists and its index.
    enum class Look { Sanyuanse, Taijitu, Taijitu2 };
    struct Picture {
        Look list;
        int index;
        bool operator==(const Picture&) const = default;
    };
    // Two picks: a pair of different paints mixes, a paint twice stays pure.
    static Picture TwoPaintMix(int a, int b);
    // Three picks: all three paints make the black taiji (taijitu[3]).
    static Picture ThreePaintMix(int a, int b, int c);
    // Whether the two picks answer request `round` (1 green, 2 purple).
    static bool AnswersRequest(int round, int a, int b);

    void OnCreate() override;
    void OnStart() override;
    void TaskManualFail() override;
    // The base time-out, and the buckets and the reset sign stop answering:
    // an ended task must not be painted on.
    void TaskTimeOut() override;

    void Z_ClickYouQiTong(int i);
    void Y_ClickYanLiao(int i);
    void Reset();

    std::vector<engine::Handle<::ElementContent>> elementContents_youqitong;  // index = paint
    std::vector<engine::Handle<engine::Node>> sanyuanse;                      // pure paint 0, 1, 2
    // [0] green (1 and 2), [1] purple (0 and 2), [2] 0 and 1, [3] the black taiji.
    std::vector<engine::Handle<engine::Node>> taijitu;
    std::vector<engine::Handle<engine::Node>> taijitu2;  // wrong three-paint mixes
    engine::Handle<::ElementContent> ele_Reset;
    std::string failString = "颜色调错了！";
    // The giver's three lines before localization: [0] after green, [1] after
    // purple, [2] on a retry.
    static std::vector<std::string> BuiltInLines();
    std::vector<std::string> chatStr = BuiltInLines();
    std::vector<int> clickIndex;  // this request's picks, in order
    int roundNum = 1;

protected:
    void OnTriggerGranted() override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }

private:
    void SetBuckets(bool on);
    void SetResetShown(bool shown);
    void Show(Picture p, bool shown);
    void HideAll(const std::vector<engine::Handle<engine::Node>>& list);
    void Say(const std::string& line);
    void Fail();
    void Continue();
};
