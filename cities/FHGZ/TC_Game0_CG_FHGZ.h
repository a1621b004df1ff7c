#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_CJZT_FHGZ;

// The teahouse view (gameID 0): the guests the parrot overheard and the
// parrot itself; it carries the quiz's paid skip while the quiz runs.
class TC_Game0_CG_FHGZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_CG_FHGZ>& f);

    static constexpr int kSkipAdKind = 10;

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void OnClickSkipButton();
    void SeeAd();
    void SkipGame();
    // The task shows and hides the skip as its quiz starts and stops.
    void ShowSkip();
    void HideSkip();

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_CJZT_FHGZ> aT_IssueTask_CJZT_FHGZ;
};
