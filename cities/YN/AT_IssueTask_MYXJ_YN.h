#pragma once

#include "cities/YN/AT_PanelTask_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// The ring switches' giver. Given, a bubble (`paopao`) pops up in the place;
// `trigger` (the scene puts it on the bubble) opens panel 0. The first giver
// tap after that pops the bubble again without a chat, later ones replay the
// request. A time-out shuts the bubble, closes the panel and takes the
// trigger's tap away.
class AT_IssueTask_MYXJ_YN : public AT_PanelTask_YN {
public:
    static void Describe(engine::Fields<AT_IssueTask_MYXJ_YN>& f);

    static constexpr int kGameID = 0;

    void OnStart() override;
    void ClickTriggerEle() override;
    void ShowPaoPao();
    void ClosePaopao();
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> trigger;
    engine::Handle<engine::Node> paopao;
    int clickTimes = 0;  // giver taps after acceptance

private:
    static void OpenPanel();
};
