#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_ZXSL_NX;
class TC_Game0_ZXSL_Moon_NX;

// The moon panel (gameID 0): once the hoop is found the moon takes a tap,
// which opens the clouds' pop-up (the giver and the panel's close wait
// meanwhile); cleared clouds enlarge the box (item 1, scale 60) and light
// the moon. Opened after the hoop's find, zixia says text 1628 once.
class TC_Game0_ZXSL_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_ZXSL_NX>& f);

    static constexpr int kHoopLineText = 1628;
    static constexpr float kBoxScale = 60;

    TC_Game0_ZXSL_NX();

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void OnClickMoonButton();
    void ClickJinGuZhou();
    void OverSmallTC();
    void TaskOver();

    bool MoonLive() const;

    engine::Handle<engine::Image> moonLight_Image;
    engine::Handle<ChatElement> zixia;
    engine::Handle<engine::Node> moonLight;
    engine::Handle<TC_Game0_ZXSL_Moon_NX> tC_Game0_ZXSL_Moon_NX;
    engine::Handle<AT_IssueTask_ZXSL_NX> aT_IssueTask_ZXSL_NX;
    std::string chatString;
    bool isClickJinGuZhou = false;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void SetMoonLive(bool live);
    bool TaskFailed() const;
};
