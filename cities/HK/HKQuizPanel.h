#pragma once

#include <string>
#include <string_view>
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

// What Hong Kong's two quiz panels share: a card of one question and its
// answers (txt_Infos: question, then answers; img_Infos: the answers'
// backgrounds) that fades in, takes one answer, turns it green or red, and
// then fades to the next question, wins after the last, or loses with the
// panel's retry (back to question 1). Answers are locked from a tap until
// the next question has faded in. A city quiz's source includes the UI
// widgets' headers for DescribeQuiz.
class HKQuizPanel : public BaseGamePanel {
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
    HKQuizPanel(int againText, int failText) : againText_(againText), failText_(failText) {}

    engine::Node* SkipButton() const override { return skip.Get(); }

    // Question `turn`: its text, then its answers.
    virtual std::vector<std::string> Question(int turn) const = 0;
    virtual int QuestionCount() const = 0;
    // Whether `index` answers the current question right (the panel may
    // note the answer).
    virtual bool Answer(int index) = 0;
    // Each reset, before question 1 shows.
    virtual void OnReset() {}

    // Text `id` of the table, `fallback` without one.
    static std::string TextOr(int id, std::string_view fallback);

private:
    void FadeIn();
    void SetGroupInput(bool on);

    engine::Tween fade_;
    bool answering_ = false;  // an attempt runs: answers count
    int againText_;
    int failText_;
};
