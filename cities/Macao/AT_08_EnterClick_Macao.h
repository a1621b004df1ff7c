/*
 * Overrides three hooks of MacaoEnterClick: the element it belongs to, the panel number and
 * whether entry is open at the moment.
 */
#pragma once

#include "cities/Macao/MacaoEnterClick.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

#include "cities/Macao/At_08_Macao.h"
// The dice table's hot spot: opens gameID 8 while the dice task runs.
class AT_08_EnterClick_Macao : public MacaoEnterClick {
public:
    static void Describe(engine::Fields<AT_08_EnterClick_Macao>& f);

    engine::Handle<::ElementContent> _clickContent;
    engine::Handle<At_08_Macao> _at08;

protected:
    ::ElementContent* Content() const override { return _clickContent.Get(); }
    int GameID() const override { return 8; }
    // Entry is open from the task's trigger until its end; with no task linked it stays shut.
    bool CanEnter() const override {
        const At_08_Macao* task = _at08.Get();
        return task && task->isCanEnterGame() && !task->isEnd();
    }
};
