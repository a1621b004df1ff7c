#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The story-tellers: once accepted, each of the five tells which story it
// knows when tapped (texts 2300 to 2304) and counts as found 3 s later.
class AT_IssueTask_LZZY_SD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LZZY_SD>& f);

    static constexpr float kCountSeconds = 3;

    AT_IssueTask_LZZY_SD();

    void TriggerTask() override;
    // The frame's, then each teller's story as its chat, its tap showing it
    // and then counting it.
    void InitATItem() override;
    void ClickAchieveItem(int index) override;

    std::vector<std::string> valueStr;

private:
    void Count(int index);
};
