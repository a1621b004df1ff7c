#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The welcome giver: its rotation puzzle (gameID 10) opens from a hot spot
// while the task runs; once solved the place shows its welcome sign, in this
// and every later visit.
class At_10_Macao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<At_10_Macao>& f);

    static constexpr int kSlot = 10;

    void CompleteTask(engine::Vec3 position) override;
    // The welcome sign shown and the unwelcoming one hidden, or the reverse.
    void RefreshWelCome(bool isShow);

    bool isCanEnterGame() const { return isTaskTrigger; }
    bool isEnd() const { return isTaskEnd; }

    engine::Handle<engine::Node> _welcometoMacao;
    engine::Handle<engine::Node> _notwelcomeMacao;
};
