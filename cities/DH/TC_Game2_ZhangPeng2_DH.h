#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TaskItem.h"

class AT_IssueTask_FSS_DH;

// The second tent (gameID 1). Its candle can be blown out once the cup task
// has started: the tent goes dark for the rest of the visit and shows the
// cup that only glows in the dark. Its chest holds the statue head of the
// pagoda task; a finished pagoda task starts the visit with the chest open
// and empty.
//
// Layout: the tent picture (spriteRenderer), the dark overlay (mask), the
// flame (zhuhuo), the revealed object (ygb), the candle and chest buttons,
// and the chest's three looks: [0] closed, [1] open, [2] its content.
class TC_Game2_ZhangPeng2_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_ZhangPeng2_DH>& f);

    static constexpr int kGameID = 1;
    static constexpr int kHeadSlot = 8;  // the pagoda task whose head lies in the chest
    static constexpr float kDimAlpha = 144.0f / 255.0f;
    static constexpr float kContentDelay = 0.1f;

    void OnStart() override;

    // The candle button.
    void Z_ClickLaZhu();
    // The chest button.
    void Z_OpenBaoXiang();

    // Whether the candle button, the chest button and the close button can
    // be pressed; they stay visible either way.
    void SetCandleActive(bool active);
    void SetCloseActive(bool active);

    engine::Handle<engine::Node> ygb;
    engine::Handle<engine::Button> lazhuButton;
    engine::Handle<AT_TaskBase> aT_IssueTask_YGB_DH;  // authored; the cup task drives the tent
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Node> zhuhuo;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Handle<engine::Node>> baoxiang;  // [0] closed, [1] open, [2] content
    engine::Handle<engine::Button> baoxiang_button;
    engine::Handle<AT_TaskItem> aT_TaskItem_FSS;
    engine::Handle<AT_IssueTask_FSS_DH> aT_IssueTask_FSS_DH;

private:
    void ShowChestLook(int look, bool shown);
    // A finished pagoda task: the chest stays open and empty.
    void ShowChestEmptied();
};
