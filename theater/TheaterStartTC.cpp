/*
 * Fills and opens the start window, then passes control back through two stored callbacks when it
 * closes. OpenWindow clears isClose and CloseWindow sets it, so each opening allows one closing.
 */
#include "theater/TheaterStartTC.h"

#include <utility>

#include "engine/content/ComponentTypes.h"

void TheaterStartTC::Describe(engine::Fields<TheaterStartTC>& f) {
    using F = TheaterStartTC;
    f.Field("_main", &F::_main).OrFind("main");
    f.Field("_zhezhao", &F::_zhezhao).OrFind("zhezhao");
    f.Field("_descriptionText", &F::_descriptionText).OrFind("main/txt_Description");
    f.Field("_conditionText", &F::_conditionText).OrFind("main/txt_Condition");
    f.Method("CloseWindow", &F::CloseWindow);
}

void TheaterStartTC::OpenWindow(const std::string& description, const std::string& condition,
                                std::function<void()> closeAction,
                                std::function<void()> startOtherAction) {
    if (_descriptionText) _descriptionText->SetText(description);
    if (_conditionText) _conditionText->SetText(condition);
    ScaleIn();
    _closeAction = std::move(closeAction);
    _startTimeAction = std::move(startOtherAction);
    isClose = false;
}

void TheaterStartTC::CloseWindow() {
    if (isClose) return;
    // Set before the animation rather than after it: a second press during the 0.35 seconds of
    // shrinking would otherwise run the callbacks twice.
    isClose = true;
    ScaleOut([this] {
        // The order matters to the level manager, which starts the places with the first callback
        // and the clock with the second.
        if (_closeAction) _closeAction();
        if (_startTimeAction) _startTimeAction();
    });
}

QV_COMPONENT(TheaterStartTC);
