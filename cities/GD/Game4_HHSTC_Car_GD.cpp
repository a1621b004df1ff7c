/*
 * Keeps the car in one of three lanes and reports a crash. The two button handlers stop at the
 * outer lanes and MoveTo slides the car; InitCar has to run first, since it finds the rect that
 * the slide needs.
 */
#include "cities/GD/Game4_HHSTC_Car_GD.h"

#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/UiTweens.h"

void Game4_HHSTC_Car_GD::Describe(engine::Fields<Game4_HHSTC_Car_GD>& f) {
    f.Method("Z_BtnCLick_Left", &Game4_HHSTC_Car_GD::Z_BtnCLick_Left);
    f.Method("Z_BtnCLick_Right", &Game4_HHSTC_Car_GD::Z_BtnCLick_Right);
}

void Game4_HHSTC_Car_GD::InitCar(std::function<void()> action) {
    GetNode()->SetActive(true);
    rect = GetNode()->GetComponent<engine::UiRect>();
    // Killed before the reset, so a slide still running can't pull the car off the middle.
    seq.Kill();
    if (engine::UiRect* r = rect.Get()) r->SetAnchoredPosition({0, kCarY});
    nowPos = 0;
    failAction = std::move(action);
}

void Game4_HHSTC_Car_GD::MoveTo(int lane) {
    seq.Kill();
    // The lane changes at once, not when the slide ends: two quick presses to the right from -1
    // give 1, at x = 142.
    nowPos = lane;
    if (engine::UiRect* r = rect.Get())
        seq = engine::tween::AnchoredXTo(r, kLaneX * static_cast<float>(lane), kLaneSeconds);
}

void Game4_HHSTC_Car_GD::Z_BtnCLick_Left() {
    if (nowPos > -1) MoveTo(nowPos - 1);
}

void Game4_HHSTC_Car_GD::Z_BtnCLick_Right() {
    if (nowPos < 1) MoveTo(nowPos + 1);
}

void Game4_HHSTC_Car_GD::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetNode()->Name().find(kObstacleName) == std::string::npos) return;
    if (failAction) failAction();
}

QV_COMPONENT(Game4_HHSTC_Car_GD);
