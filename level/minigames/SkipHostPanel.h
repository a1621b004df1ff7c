#pragma once

#include <functional>
#include <string_view>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_PanelGameTask.h"

// A panel that only hosts its task's game (the task plays it over the
// panel) and carries the game's paid skip: offered at each opening while
// the game is live, it skips the task. A city's host names the task's field
// of its layout: DescribeHost(f, "aT_IssueTask_TBE_HYS").
class SkipHostPanel : public BaseGamePanel {
public:
    // The host's fields, called from the city host's Describe (in its source).
    template <class T>
    static void DescribeHost(engine::Fields<T>& f, std::string_view taskField) {
        f.template Base<BaseGamePanel>();
        f.Field("skipButton", &T::skipButton);
        f.Field(taskField, &T::hostedTask);
    }

    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_PanelGameTask> hostedTask;

protected:
    AT_TaskBase* PanelTask() const override { return hostedTask.Get(); }
    engine::Node* SkipButton() const override { return skipButton.Get(); }
};
