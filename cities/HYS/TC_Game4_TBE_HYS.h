#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_TBE_HYS;

// The swap and curtain game's host: only its paid skip; the game is the task's.
class TC_Game4_TBE_HYS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_TBE_HYS>& f);

    static constexpr int kSkipAdKind = 10;

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void OnClickSkipButton();
    void SeeAd();
    void SkipGame();

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_TBE_HYS> aT_IssueTask_TBE_HYS;
};
