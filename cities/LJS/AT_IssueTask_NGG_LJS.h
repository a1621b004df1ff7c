#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// Four people to find; each one found is replaced by their standing figure
// (same index) a moment later, and once the souvenir is taken the figures
// stand there from the start of every visit.
class AT_IssueTask_NGG_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NGG_LJS>& f);

    static constexpr int kSlot = 6;
    static constexpr float kStandDelay = 0.3f;

    void OnStart() override;
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<ChatElement>> fourPersons_stand;

private:
    // Figure i shows and says its own line when tapped.
    void ShowStanding(int i);
};
