/*
 * Ties the sign's element and the welcome task to MacaoEnterClick through its overridden hooks,
 * reading the task's state afresh at each question.
 */
#pragma once

#include "cities/Macao/MacaoEnterClick.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

#include "cities/Macao/At_10_Macao.h"
// The welcome sign's hot spot: opens gameID 10 while the welcome task runs.
class At_10_EnterClick_Macao : public MacaoEnterClick {
public:
    static void Describe(engine::Fields<At_10_EnterClick_Macao>& f);

    engine::Handle<::ElementContent> _elementContent;
    engine::Handle<At_10_Macao> _at10Macao;

protected:
    ::ElementContent* Content() const override { return _elementContent.Get(); }
    int GameID() const override { return 10; }
    // True only with a linked task that has been triggered and has not ended.
    bool CanEnter() const override {
        const At_10_Macao* task = _at10Macao.Get();
        return task && task->isCanEnterGame() && !task->isEnd();
    }
};
