#include "theater/TheaterStartTC.h"

#include <utility>

#include "engine/content/ComponentTypes.h"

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
    isClose = true;
    ScaleOut([this] {
        if (_closeAction) _closeAction();
        if (_startTimeAction) _startTimeAction();
    });
}

QV_COMPONENT(TheaterStartTC);
