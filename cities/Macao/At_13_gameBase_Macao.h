/*
 * Declares the base on which the casino games build: they override set-up, reset and, where
 * needed, the result check, and inherit the window and the reporting to the panel.
 */
#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

#include "cities/Macao/At_13_GameTC_Macao.h"

// One casino table: its window pops in and out over the casino panel, and
// its result goes to the panel.
class At_13_gameBase_Macao : public engine::Behaviour {
public:
    static void Describe(engine::Fields<At_13_gameBase_Macao>& f);

    static constexpr float kPopSeconds = 0.35f;

    virtual void Initiazlize(At_13_GameTC_Macao* panel);
    virtual void OverGame();
    // Asked by OverGame; a game that does not override it counts as won.
    virtual bool CheckResult() { return true; }
    virtual void GameSuccess();
    virtual void GameFailure();
    virtual void Show(std::function<void()> action);
    virtual void Hide(std::function<void()> action);
    virtual void ResetGame() {}
    void SetStartState();

    engine::Handle<engine::Node> _mask;
    engine::Handle<engine::Node> _main;
    // Run after the action given to Show; hideAction does the same for Hide. Either may be empty.
    std::function<void()> showAction;
    std::function<void()> hideAction;

protected:
    At_13_GameTC_Macao* Panel() const { return panel_.Get(); }

private:
    engine::Handle<At_13_GameTC_Macao> panel_;
};
