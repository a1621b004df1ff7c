/*
 * Supplies MacaoEnterClick with its element and panel id through two overrides, both read from
 * described fields.
 */
#pragma once

#include "cities/Macao/MacaoEnterClick.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// The casino's door: opens the casino panel (_enterTCID).
class At_13_EnterClick_Macao : public MacaoEnterClick {
public:
    static void Describe(engine::Fields<At_13_EnterClick_Macao>& f);

    engine::Handle<::ElementContent> _elementContent;
    // 13 is the default; GameID passes on whatever value content puts here.
    int _enterTCID = 13;

protected:
    ::ElementContent* Content() const override { return _elementContent.Get(); }
    int GameID() const override { return _enterTCID; }
};
