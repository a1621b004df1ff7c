#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

// Three billboards that take turns in front: every timer_CD seconds the
// front board (and its frame; board 2 has none) fades out and the next one
// comes forward.
class MoveAds : public engine::Behaviour {
public:
    static constexpr int kBoards = 3;
    static constexpr int kFrames = 2;
    static constexpr int kBackOrder = 13;
    static constexpr int kBackFrameOrder = 14;
    static constexpr int kFrontOrder = 15;
    static constexpr int kFrontFrameOrder = 16;
    static constexpr float kFrontZ = -5;

    static void Describe(engine::Fields<MoveAds>& f);

    void OnStart() override;
    void OnUpdate() override;

    std::vector<engine::Handle<engine::SpriteRenderer>> ads;  // the boards
    float timer_CD = 0;  // the period, then the running countdown
    float dofadeTimer = 0;
    float timer_CDValue = 0;
    std::vector<engine::Handle<engine::SpriteRenderer>> twoBamboo;  // frames of boards 0 and 1
    int showIndex = 0;
    int hideIndex = 0;

private:
    // Null for an index the authored lists do not reach.
    engine::SpriteRenderer* Board(int i) const;
    engine::SpriteRenderer* Frame(int i) const;
    void FadeDone();
};
