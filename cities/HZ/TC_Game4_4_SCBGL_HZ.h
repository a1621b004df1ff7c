#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_SCBGL_HZ;
class AT_TriggerElement_SCBGL_HZ;
class TC_Game4_4_SecondTc_SCBGL_HZ;

// Stage 4 of the chain (panel 7): once its giver has been tapped, either
// figure opens the differences window; the fourth difference shows the
// stairs to stage 5.
class TC_Game4_4_SCBGL_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_4_SCBGL_HZ>& f);

    static constexpr int kNext = 8;
    static constexpr int kGiverLine = 1825;
    static constexpr int kFoundLine = 1826;
    static constexpr int kFigureLine = 1827;

    void OpenGameWindow(std::function<void()> action) override;
    void GameSuc();
    void Z_ClickStairs();

    engine::Handle<AT_TaskBase_SCBGL_HZ> aT_TaskBase_SCBGL_HZ;
    engine::Handle<TC_Game4_4_SecondTc_SCBGL_HZ> _SecondTc;
    engine::Handle<AT_TriggerElement_SCBGL_HZ> triggerEle;
    std::vector<engine::Handle<ChatElement>> bainiangzi;
    engine::Handle<engine::Node> staris;
    bool isOnlyOne = true;
    bool isTrigger = false;

private:
    void ClickGiver();
    void ClickFigure();
    void SetFigureBoxes(bool on);
};
