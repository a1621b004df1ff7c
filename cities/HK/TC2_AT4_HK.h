#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/QuizPanel.h"

class AT04_YBMJ_HK;
class ChatElement;

// The night quiz on the script (panel 2, slot 4): at its first opening the
// two characters act three lines, then four questions of four answers
// follow; all four must be right in a row.
class TC2_AT4_HK : public QuizPanel {
public:
    static void Describe(engine::Fields<TC2_AT4_HK>& f);

    static constexpr int kFirstChatText = 3048;
    static constexpr int kSecondQuestionText = 3051;
    static constexpr int kThirdQuestionText = 3052;
    static constexpr int kFourthQuestionText = 3057;
    static constexpr int kAgainText = 3058;
    static constexpr int kFailText = 3059;
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kLineSeconds = 2.0f;
    static constexpr float kCardPopSeconds = 0.2f;

    TC2_AT4_HK();

    void InitPanel() override;
    void OnChatStart(int step);

    std::array<std::string, 3> chatInfo;
    std::array<std::string, 5> turn1;
    std::array<std::string, 5> turn2;
    std::array<std::string, 5> turn3;
    std::array<std::string, 5> turn4;
    std::array<int, 4> rightIndex{1, 1, 2, 3};
    engine::Handle<ChatElement> feitu;
    engine::Handle<ChatElement> waimai;
    engine::Handle<engine::Node> questionPanel;
    engine::Handle<AT04_YBMJ_HK> task;

protected:
    AT_TaskBase* PanelTask() const override;
    std::vector<std::string> Question(int turn) const override;
    int QuestionCount() const override { return 4; }
    bool Answer(int index) override;
};
