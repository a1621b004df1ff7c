#pragma once

#include "engine/core/Behaviour.h"

// An overlay window on the tips canvas (TipsMgr). The hall and the theater
// own the concrete windows; a lower floor (the level's recommend box) opens
// one through this base without knowing its type.
class TipsOverlayWindow : public engine::Behaviour {
public:
    virtual void OpenWindow() = 0;
};
