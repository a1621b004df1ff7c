/*
 * Has each item of the task speak one shared greeting when the level's common-resource callback
 * fires. OnStart runs the base start, then hands the level a guarded call to Greet; Greet looks
 * the text up once and opens one bubble per item.
 */
#include "cities/TT/AT_IssueTask_BHBD_TT.h"

#include <string>

#include "cities/TT/LevelSceneMananger_TT.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_BHBD_TT::Describe(engine::Fields<AT_IssueTask_BHBD_TT>& f) {
    f.Base<AT_IssueTask>();
}

using engine::Log;

void AT_IssueTask_BHBD_TT::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // A level of another type is only logged, since the registration below goes through the base
    // pointer and works for either.
    if (!dynamic_cast<LevelSceneMananger_TT*>(level))
        Log::Warning("BHBD: 关卡管理器不是 LevelSceneMananger_TT");
    level->AddLevelCommomHandel(engine::Guard(this, [this] { Greet(); }));
}

void AT_IssueTask_BHBD_TT::Greet() {
    const std::string line = nodesteps::Text(kGreetingText);
    // GetDynamicText has logged a missing text; an empty bubble says nothing.
    if (line.empty()) return;
    timedbubble::Look look;
    look.holdSeconds = kGreetingSeconds;
    look.colorType = 1;
    // Empty slots in the list are skipped, so the remaining items still greet.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            timedbubble::Show(givertask::ChatAnchor(item), line, look);
}

QV_COMPONENT(AT_IssueTask_BHBD_TT);
