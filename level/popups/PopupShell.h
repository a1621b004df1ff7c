#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
}

namespace popup {

// How the body moves when it pops in or scales back out.
struct Motion {
    float seconds = 0.2f;
    engine::Ease ease = engine::kDefaultEase;
    float from = 0;  // the body's scale when it starts popping in
};

// The frame a pop-up shares with the others: the dimming mask `zhezhao`
// behind the body `main`, the body popping in from scale 0 and scaling back
// out, and the closing flag that makes a second close, or a tap on the way
// out, do nothing. The pop-up keeps the two scene fields (layouts name them);
// the shell, a member of the pop-up, works on them and dies with it.
class Shell {
public:
    Shell(const engine::Component& owner, engine::Handle<engine::Node>& main,
          engine::Handle<engine::Node>& zhezhao)
        : owner_(owner), main_(main), zhezhao_(zhezhao) {}
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Shows the mask, then the body, and pops the body in to full size;
    // `shown` runs once it is full size. Cancels a close under way (its
    // `then` does not run). Without a body, `shown` runs after the same time.
    void Open(Motion motion = {}, std::function<void()> shown = {});
    // Scales the body back to 0, then hides the body and the mask, clears
    // the closing flag and runs `then`, all while the pop-up lives. Without a
    // body the same happens after the same time.
    void Close(Motion motion = {}, std::function<void()> then = {});
    // Both hidden at once; a pop or a close under way is dropped.
    void Hide();

    // Shown and not closing: the pop-up's buttons answer.
    bool IsOpen() const;
    bool IsClosing() const { return closing_; }

private:
    const engine::Component& owner_;
    engine::Handle<engine::Node>& main_;
    engine::Handle<engine::Node>& zhezhao_;
    engine::Tween scale_;
    bool closing_ = false;
};

}  // namespace popup
