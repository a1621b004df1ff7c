#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "theater/TheaterElement.h"

// The one task of a theater scene: find every target before the clock runs
// out. Target i is item i of the find bar.
class TheaterATTask : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterATTask>& f);

    virtual void InitTask();
    virtual void InitATItem();
    virtual void ClickTaskItem(int index);
    virtual void AddTaskInfo();
    virtual bool JudgeTaskIsComplete();
    virtual void CompleteTask();
    virtual void TimeOutFail();
    virtual void TaskEnd();

    TheaterElement* ElementAt(int i) const;

    std::vector<engine::Handle<TheaterElement>> taskElements;
    int finishTime = 120;
    int addTime = 60;
    int useGrids = 0;
    std::vector<engine::SpritePtr> elementSprites;
    std::vector<std::string> elementNames;
    std::vector<int> elementCounts;
    int nowCount = 0;
    int setCount = 0;
    bool isTaskEnd = false;

protected:
    // Not ended and time left; the find sound and its log line when taken.
    bool AcceptTap();
};
