#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JDJZ_SD;
class AT_TaskBox_JDJZ_SD;

// The box order: the boxes are shuffled at the first opening (box i belongs
// at place i); a box picked up and another tapped swap places, and when
// every box is home the task is won.
class TC_Game0_JDJZ_SD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_JDJZ_SD>& f);

    // The first opening binds the boxes, keeps their places and shuffles
    // them; every opening offers the skip.
    void OpenGameWindow(std::function<void()> closeAction) override;
    void Z_ClickBox(AT_TaskBox_JDJZ_SD* box);
    void IsGemeOver();
    void SkipGame() override;

    std::vector<engine::Handle<AT_TaskBox_JDJZ_SD>> box;
    std::vector<engine::Vec3> pos;
    std::vector<int> index;
    engine::Handle<engine::Node> kuang;
    engine::Handle<AT_TaskBox_JDJZ_SD> lastBox;
    engine::Handle<engine::Node> skip;
    bool isOne = false;
    engine::Handle<AT_IssueTask_JDJZ_SD> aT_IssueTask_JDJZ_SD;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }

private:
    void Shuffle();
    void SetBoxes(bool on);
};
