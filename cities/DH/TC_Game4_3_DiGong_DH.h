#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The underground palace (gameID 5). Lighting all six scriptures starts a
// show of torches, molten iron and light beams that ends by revealing the
// souvenir of slot 10. No timer, no failure, no skip.
class TC_Game4_3_DiGong_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_3_DiGong_DH>& f);

    static constexpr int kScriptures = 6;
    static constexpr int kSlot = 10;
    static constexpr float kTorchWait = 0.2f;
    static constexpr float kIronDelay = 0.4f;
    static constexpr float kIronSeconds = 1.5f;
    static constexpr float kIronFill = 0.75f;
    static constexpr float kBeamSeconds = 0.7f;
    static constexpr std::array<float, 4> kBeamFills{0.808f, 0.849f, 0.842f, 0.808f};

    void OnCreate() override;
    void OnStart() override;
    // Its own pop-in: InitPanel runs at every opening, and the big mask shows
    // once the body is in.
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void Z_ClickJingWen(int index);

    std::vector<engine::Handle<engine::Button>> jingwen_buttons;
    std::vector<engine::Handle<engine::Node>> jingwen_liang;
    std::vector<engine::Handle<engine::Node>> huoju_modules;
    std::vector<engine::Handle<engine::Node>> diaoxiang_dian;
    std::vector<engine::Handle<engine::Image>> tieshuiImages;  // 2
    std::vector<engine::Handle<engine::Image>> jiguangImages;  // 4
    engine::Handle<engine::Node> jujiaodian;
    engine::Handle<engine::Node> baozhu_jihuo;
    engine::Handle<engine::Node> door;
    engine::Handle<AT_TaskBase> aT_TaskBase_jgsl;
    engine::Handle<engine::Node> bigZheZhao;
    int clickTimes = 0;  // scriptures lit

private:
    engine::Routine RunShow();
    void IronFilled();
    void BeamsFilled();
    void ShowFinalState();
    int CountBeams() const;

    engine::Tween popTween_;
    int beamsFilled_ = 0;
};
