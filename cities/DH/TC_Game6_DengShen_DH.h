#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_PB_DH;

// The three-question quiz (gameID 7). Question 1 has three answers,
// questions 2 and 3 two each, and the answer texts of questions 2 and 3
// depend on the earlier answers. One path wins; every other path shows its
// own failure text and fails the task at once, with no retry. The panel
// keeps its place when closed and opened again.
//
// Layout: each question's answer images share a parent (the question's
// group); _texts are the answer texts of questions 2 and 3; the answer
// buttons are bound here by index, not in the scene; the skip button is
// wired to OnClickSkipButton.
class TC_Game6_DengShen_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game6_DengShen_DH>& f);

    static constexpr int kGameID = 7;
    static constexpr int kPrefixATextID = 48;
    static constexpr int kPrefixBTextID = 49;
    static constexpr float kFailCardSeconds = 0.2f;
    static constexpr float kFailCloseDelay = 3.0f;
    static constexpr engine::Color kChosenColor{180.0f / 255.0f, 224.0f / 255.0f, 133.0f / 255.0f,
                                                1};

    // Dynamic text ids of the two answers (ab 0 = A, 1 = B) of question 2
    // after answer q1, and of question 3 after q1 and q2.
    static int SecondAnswerTextID(int q1, int ab);
    static int ThirdAnswerTextID(int q1, int q2, int ab);
    // 0 for the winning path, else the failure text id of the path.
    static int OutcomeTextID(int q1, int q2, int q3);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> callback) override;
    void CloseWindow() override;

    void Z_ClickFirstButton(int index);
    void Z_ClickSecondButton(int index);
    void Z_ClickThirdlyButton(int index);
    // The quiz won at once.
    void SkipGame() override;

    // The question awaiting an answer (0..2); 3 once the quiz is decided.
    int Stage() const { return stage_; }

    std::vector<engine::Handle<engine::Button>> first_buttons;
    std::vector<engine::Handle<engine::Image>> first_images;
    std::vector<engine::Handle<engine::Button>> second_buttons;
    std::vector<engine::Handle<engine::Image>> second_images;
    std::vector<engine::Handle<engine::Button>> thirdly_buttons;
    std::vector<engine::Handle<engine::Image>> thirdly_images;
    std::vector<engine::Handle<engine::Text>> _texts;  // [0],[1] question 2; [2],[3] question 3
    engine::Handle<engine::Node> title;
    engine::Handle<engine::Node> FailTC;
    engine::Handle<engine::Text> text_failTC;
    engine::Handle<AT_IssueTask_PB_DH> aT_IssueTask_PB_DH;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<CFGMananger> cfgMgr;
    std::string stringA = "A. ";
    std::string stringB = "B. ";
    bool isOnlyOne = true;  // the first opening is still to come
    bool isClosedWindow = false;
    std::array<int, 3> clickResult{};
    float doFadeTimes = 0.4f;
    float setDelayTimes = 0.1f;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skipButton); }
    // The quiz may have been decided while the ad played.
    bool CanSkip() const override { return stage_ < 3; }

private:
    using Buttons = std::vector<engine::Handle<engine::Button>>;
    using Images = std::vector<engine::Handle<engine::Image>>;

    CFGMananger* Cfg();
    // Answers `index` of the question at `stage` with `count` answers.
    bool TakeAnswer(int stage, int index, int count, const Buttons& buttons, const Images& images);
    // Writes the two answer texts of the next question into _texts[first], [first + 1].
    void SetAnswerTexts(int first, int textA, int textB);
    // Fades the answered question out, then shows the next one fading in.
    void MoveOn(const Images& from, const Images& to);
    void Win();
    void Fail(int textID);
    void SetAllAnswersActive(bool active);

    int stage_ = 0;
};
