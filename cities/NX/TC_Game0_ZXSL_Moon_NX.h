#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/popups/PopupShell.h"

class TC_Game0_ZXSL_NX;

// The clouds over the moon: each tap pushes a cloud 20 units aside (0.2 s;
// clouds 0 and 1 right, cloud 2 left). Four, three and five moves together
// clear the moon: the success pop-up (no slot paused), then the pop-up
// closes and the panel shows the box.
class TC_Game0_ZXSL_Moon_NX : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game0_ZXSL_Moon_NX>& f);

    static constexpr int kClouds = 3;
    static constexpr std::array<int, kClouds> kMovesNeeded{4, 3, 5};
    static constexpr float kStep = 20;

    static bool Cleared(const std::array<int, kClouds>& moves);

    void OnCreate() override;
    void OnStart() override;
    void OpenWindow(std::function<void()> ac);
    void CloseWindow();
    void Z_ClickYun(int index);
    bool IsOpen() const { return shell_.IsOpen(); }

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    std::vector<engine::Handle<engine::Node>> yun;
    std::vector<engine::Handle<engine::Image>> yunImage;
    engine::Handle<TC_Game0_ZXSL_NX> tC_Game0_ZXSL_NX;
    std::function<void()> closeAc;
    std::array<int, kClouds> clickCount{};
    int dir = 1;

private:
    void SetCloudsLive(bool live);

    popup::Shell shell_{*this, obj_Main, obj_Zhezhao};
};
