#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class Game11_EH_TJ;

// The tile puzzle (slot 11): once accepted, a scene element opens the task's
// own window of 16 turned tiles (Game11_EH_TJ); with the tiles upright the
// task is won and the scene's picture takes its shining look, kept on later
// visits.
class AT_IssueTask_EH_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_EH_TJ>& f);

    // The slot's set-up on every visit.
    void InitEH();
    void ShowShine();
    // The giver's tap arms the opener and the window's win.
    void InitATItem() override;
    void WinFunc();
    // The window closes and the opener stops opening it.
    void TaskTimeOut() override;
    void TaskGot() override;

    engine::Handle<ElementContent> trigger;
    engine::Handle<Game11_EH_TJ> game11_EH_TJ;
    engine::Handle<engine::Image> bg;
    std::vector<engine::Handle<engine::Image>> shine;
    std::vector<engine::SpritePtr> shineSpi;
    engine::Handle<engine::Node> closeButton;
    engine::Handle<engine::Node> triggerPeople;

private:
    void OpenTiles();
};
