#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
class Text;
class UiGroup;
}  // namespace engine

// A quiz panel: a card of one question and its answers (txt_Infos: the
// question, then the answers; img_Infos: the answers' backgrounds) that fades
// in, takes one answer, turns it green or red, and then fades to the next
// question, wins after the last, or loses through the shared failure and
// try-again pop-ups, whose retry starts again at question 1. Answers are
// locked from a tap until the next question has faded in. A quiz's source
// includes the UI widgets' headers for DescribeQuiz.
class QuizPanel : public BaseGamePanel {
public:
    template <class T>
    static void DescribeQuiz(engine::Fields<T>& f) {
        f.template Base<BaseGamePanel>();
        f.Field("group", &T::group);
        f.Field("txt_Infos", &T::txt_Infos);
        f.Field("img_Infos", &T::img_Infos);
        f.Field("skip", &T::skip);
        f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
    }

    static constexpr float kFadeSeconds = 0.5f;

    // Each answer background's button answers with its number.
    void OnCreate() override;
    void SkipGame() override;

    void ResetGame();
    void InitText();
    // The answer buttons pass their number from 0.
    void Z_OnCLick(int index);
    void Z_BtnClick_Skip() { OnClickSkipButton(); }
    void GameSuc();
    void GameFail();

    engine::Handle<engine::UiGroup> group;
    std::vector<engine::Handle<engine::Text>> txt_Infos;
    std::vector<engine::Handle<engine::Image>> img_Infos;
    engine::Handle<engine::Node> skip;
    int turn = 0;

protected:
    // How a quiz loses and what a late answer does.
    struct QuizRules {
        int failText = 0;   // the failure pop-up's reason
        int againText = 0;  // the try-again question
        // The failure pop-up holds the slot's countdown (the try-again always does).
        bool failHoldsCountdown = true;
        // An answer tapped once the task has ended hides the skip button.
        bool lateAnswerHidesSkip = true;
    };

    explicit QuizPanel(QuizRules rules) : rules_(rules) {}

    engine::Node* SkipButton() const override { return skip.Get(); }

    // Question `turn`: its text, then its answers.
    virtual std::vector<std::string> Question(int turn) const = 0;
    virtual int QuestionCount() const = 0;
    // Whether `index` answers the current question right (the panel may
    // note the answer).
    virtual bool Answer(int index) = 0;
    // Each reset, before question 1 shows.
    virtual void OnReset() {}

private:
    void SetGroupInput(bool on);
    // The card faded to `alpha`, then `then`; at once without a card.
    void FadeTo(float alpha, std::function<void()> then);

    engine::Tween fade_;
    bool answering_ = false;  // an attempt runs: answers count
    QuizRules rules_;
};
