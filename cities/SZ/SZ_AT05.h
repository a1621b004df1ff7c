#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The rotation puzzle's giver: from the grant to the completion or the
// time-out its door opens panel 5. The completion shows the fountain, which
// later visits show from the start.
class SZ_AT05 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT05>& f);

    static constexpr int kGameID = 5;

    void OnCreate() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    void Btn_Enter();
    // The fountain shown when slot 5's souvenir was taken (read at load).
    void InitObjecyShow();
    bool CanClickElment() const { return _isCanClickElment; }

    engine::Handle<::ElementContent> doorElment;
    engine::Handle<BaseGamePanel> Tc05;
    engine::Handle<engine::Node> fountain;

protected:
    void OnTriggerGranted() override;

private:
    bool _isCanClickElment = false;
};
