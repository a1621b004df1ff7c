#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game2_ZhangPeng2_DH;

// The cup task of the second tent: its start lets the tent's candle be blown
// out, which reveals the cup. While the finished task's souvenir waits, the
// tent cannot be closed (the giver who hands it over stands in the tent).
class AT_IssueTask_YGB_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YGB_DH>& f);

    void OnStart() override;
    void TriggerTask() override;
    void TaskTimeOut() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;

    engine::Handle<TC_Game2_ZhangPeng2_DH> tC_Game1_ZhangPeng2_DH;
    engine::Handle<::ElementContent> eleContent_zhangpang2;  // the tent in the scene

private:
    void OpenTent();
};
