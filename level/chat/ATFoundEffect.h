#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/PoolCaCheElement.h"

// The pooled glow played on a task item when it is found: a frame animation
// that scales in and fades, then returns itself to its pool.
//
// Template layout (a scene object; this component on its root):
//   uv                   SpriteRenderer: the frame picture (uvTran, uvSR)
// uvs holds the frames, in order.
class ATFoundEffect : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<ATFoundEffect>& f);

    void OnCreate() override;

    // Square frames as large as the larger side of sizeData (plus
    // sizeOffset), drawn at sortingOrder; _endCallback when it has played.
    void Play(engine::Vec2 sizeData, int sortingOrder, std::function<void()> _endCallback);
    void Play(float width, float height, int sortingOrder, std::function<void()> _endCallback) {
        Play(engine::Vec2{width, height}, sortingOrder, std::move(_endCallback));
    }

    // ---- fields --------------------------------------------------------------------
    engine::Handle<engine::Node> uvTran;
    engine::Handle<engine::SpriteRenderer> uvSR;
    std::vector<engine::SpritePtr> uvs;
    engine::Vec2 sizeOffset{0, 0};
    engine::Sequence seq;
    int nowUvIndex = 0;
    int maxUvIndex = 0;

private:
    // The renderer is the one on uvTran when that is set, else the first
    // below; uvTran follows the renderer. Not a plain find by path, so code.
    void FindFramePicture();
    void ShowFrame(int index);
};
