#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class TC_Game1_FZJZ_HRB;
class TC_Game1_FZJZ_JZXXL_ZiControl_HRB;

// The paper-cut pairs window over its panel: tap two tiles with the same
// picture to clear them; ten pairs win. No failure and no limit. The window
// is prepared once a visit and keeps its cleared tiles when closed.
//
// Layout: zis the tiles (their imageCount fixes the pairs); sprite_zis the
// pictures, dealt out to the picture numbers by a shuffle.
class TC_Game1_FZJZ_JZXXL_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game1_FZJZ_JZXXL_HRB>& f);

    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.23f;
    // The success pop-up without a bar slot to pause.
    static constexpr int kNoSouvenir = -1;

    void Init();
    void OpenWindow(std::function<void()> ac);
    void CloseWindow();
    void Click(TC_Game1_FZJZ_JZXXL_ZiControl_HRB* zi);
    void JudgeIsSuc();

    bool IsOpen() const { return isOpen_; }

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    std::vector<engine::Handle<TC_Game1_FZJZ_JZXXL_ZiControl_HRB>> zis;
    engine::Handle<TC_Game1_FZJZ_HRB> fzjz_TC;
    std::vector<engine::SpritePtr> sprite_zis;

    engine::Handle<TC_Game1_FZJZ_JZXXL_ZiControl_HRB> tempzi;
    int collectCount = 0;
    int maxCount = 10;
    std::function<void()> closeAc;

private:
    bool isOpen_ = false;  // from OpenWindow until a closing starts
};
