#include "foundation/pools/PXUvPlayBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/ValueTween.h"

void PXUvPlayBase::OnCreate() {
    if (EnsurePicture()) isNeedResetSize = true;
}

void PXUvPlayBase::OnStart() {
    // A play started before the first frame (a window shown and played at
    // once) stands: restarting it here would drop its callback.
    const bool playing = uvTween.IsActive();
    engine::SpritePtr first = startSprite ? startSprite : (uvs.empty() ? nullptr : uvs[0]);
    if (!playing) {
        ShowSprite(first);
        nowFrame = 0;
    }
    if (isNeedResetSize && first) ResetSize(first);
    endFrame = static_cast<int>(uvs.size()) - 1;
    if (uvs.empty()) engine::Log::Warning(TypeName() + " on \"" + Name() + "\" has no frames");
    if (isAwakePlay && !playing) PlayUv(nullptr);
}

void PXUvPlayBase::PlayUv(Action callback) {
    uvTween.Kill();
    nowFrame = 0;
    // Frames may be replaced by code after the start; never step past them.
    endFrame = static_cast<int>(uvs.size()) - 1;
    engine::Handle<PXUvPlayBase> self(this);
    auto finish = [self, callback] {
        if (callback) callback();
        // The callback may have destroyed the player.
        if (PXUvPlayBase* p = self.Get()) p->ShowSprite(p->endSprite);
    };
    if (uvs.empty()) {
        engine::Log::Warning(TypeName() + " on \"" + Name() +
                             "\": a play without frames ends at once");
        finish();
        return;
    }
    uvTween = engine::tween::To([this] { return nowFrame; },
                                [this](int v) {
                                    nowFrame = v;
                                    ShowFrame(v);
                                },
                                endFrame, duration)
                  .SetTarget(this)
                  .SetEase(ease)
                  .SetLoops(loops, loopType)
                  .SetDelay(delayTime)
                  // Kept once complete, so a finished play can still be played back.
                  .SetAutoKill(false)
                  .OnComplete(finish);
}

void PXUvPlayBase::StopUv(int frame) {
    uvTween.Kill();
    if (frame >= 0 && frame <= endFrame) ShowFrame(frame);
}

void PXUvPlayBase::SetFrame(int frame) {
    uvTween.Kill();
    if (frame >= 0 && frame < endFrame) ShowFrame(frame);
}

void PXUvPlayBase::ShowFrame(int frame) {
    if (frame < 0 || frame >= static_cast<int>(uvs.size())) return;
    ShowSprite(uvs[static_cast<size_t>(frame)]);
}
