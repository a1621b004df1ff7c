#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/ui/Text.h"
#include "theater/TheaterPopup.h"

// The theater's start window: the place's description and its winning
// condition. Its button (CloseWindow) starts the run, once.
class TheaterStartTC : public TheaterPopup {
public:
    static void Describe(engine::Fields<TheaterStartTC>& f);

    virtual void OpenWindow(const std::string& description, const std::string& condition,
                            std::function<void()> closeAction,
                            std::function<void()> startOtherAction);
    void CloseWindow() override;

    engine::Handle<engine::Text> _descriptionText;
    engine::Handle<engine::Text> _conditionText;
    std::function<void()> _closeAction;
    std::function<void()> _startTimeAction;
    bool isClose = false;
};
