#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The direction giver: the accepted request pops a bubble whose tap opens
// the direction panel (gameID 6); the panel closes the bubble when it ends.
class AT_IssueTask_XJR_JL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XJR_JL>& f);

    static constexpr int kGameID = 6;

    // Bound in the scene.
    void ClickPaopao();
    void ShowPaopao();
    void ClosePaopao();

    bool isTriggerTask = false;
    engine::Handle<engine::Node> paopao;
    engine::Handle<::ElementContent> trigger;
    engine::Handle<BaseGamePanel> game6_XJR_JL;

protected:
    void OnTriggerGranted() override;
};
