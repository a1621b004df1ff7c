#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/ItemAni.h"

// The praise flag beside the order board: it opens to show the progress
// bar, then folds back by itself; a finger bounces on every change.
class OrderGotoGameFlagAni : public ItemAni {
public:
    static void Describe(engine::Fields<OrderGotoGameFlagAni>& f);

    static constexpr float kFoldedScale = 0.7f;
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kFingerTime = 0.15f;
    static constexpr float kFingerUp = 5;
    static constexpr float kFingerRest = 0.7f;
    static constexpr float kHoldTime = 3;

    void Bron() override;
    // actionA once open; after the hold the flag folds back and runs actionB.
    void PlayShow(Action actionA, Action actionB) override;
    void PlayBack(Action action) override;
    void PlayPraiseAni();

    engine::Handle<engine::Node> _mainTran;
    engine::Handle<engine::Node> _sliderTrna;
    engine::Handle<engine::Image> _smallArrow;
    engine::Handle<engine::Node> _finger;

private:
    void AppendFingerBounce(const engine::Sequence& seq);
    engine::Sequence praise_;
};
