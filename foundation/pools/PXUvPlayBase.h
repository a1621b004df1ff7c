#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The frame stepping shared by the sprite-sheet players: an integer tween
// of the frame index from 0 to the last frame, shown on the player's
// picture at every step. Subclasses own the picture.
class PXUvPlayBase : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    template <class T>
    static void DescribeShared(engine::Fields<T>& f) {
        f.Field("uvs", &T::uvs);
        f.Field("startSprite", &T::startSprite);
        f.Field("endSprite", &T::endSprite);
        f.Field("isNeedResetSize", &T::isNeedResetSize);
        f.Field("duration", &T::duration);
        f.Field("delayTime", &T::delayTime);
        f.Field("loops", &T::loops);
        f.Field("ease", &T::ease);
        f.Field("loopType", &T::loopType);
        f.Field("isAwakePlay", &T::isAwakePlay);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { Pause(); }
    void OnDestroy() override { uvTween.Kill(); }

    // A play from frame 0; when it completes (never with endless loops) the
    // callback runs, then `endSprite` is shown.
    void PlayUv(Action callback);
    // Resumes the frame tween where it was.
    void Play() { uvTween.Play(); }
    void Pause() { uvTween.Pause(); }
    // Stop the frame tween for good. StopUv shows any frame 0..endFrame;
    // SetFrame only frames below endFrame.
    void StopUv(int frame);
    void SetFrame(int frame);

    std::vector<engine::SpritePtr> uvs;
    engine::SpritePtr startSprite;
    engine::SpritePtr endSprite;  // none clears the picture
    bool isNeedResetSize = false;
    float duration = 1;
    float delayTime = 0;
    int loops = 1;  // -1: endless
    engine::Ease ease = engine::Ease::Linear;
    engine::LoopMode loopType = engine::LoopMode::Restart;
    bool isAwakePlay = true;
    int nowFrame = 0;
    int endFrame = 0;
    engine::Tween uvTween;

protected:
    // The picture on this object, added when there is none; true when added.
    virtual bool EnsurePicture() = 0;
    virtual void ShowSprite(const engine::SpritePtr& sprite) = 0;
    // Sizes the picture to `sprite` (isNeedResetSize).
    virtual void ResetSize(const engine::SpritePtr& sprite) = 0;

    // Frame `frame` when it exists; nothing otherwise.
    void ShowFrame(int frame);
};
