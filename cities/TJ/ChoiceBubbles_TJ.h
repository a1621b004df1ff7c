#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

// A set of choice bubbles ("paopao") of Tianjin's tasks: opened, every bubble
// grows from its hidden scale to its shown scale (0.3 s, out-back) and the
// set's buttons answer once a bubble has grown; closed, the buttons stop
// answering at once and the bubbles shrink back (0.3 s, in-back). The owner
// keeps the bubbles and the showing flag as its own fields (its layout names
// them), and this set is one of its members; `buttons` switches its kind of button (a tap box, an
// image's hit test) on or off.
class ChoiceBubbles_TJ {
public:
    static constexpr float kSeconds = 0.3f;

    ChoiceBubbles_TJ(const engine::Object& owner,
                     std::vector<engine::Handle<engine::Node>>& bubbles, bool& showing,
                     engine::Vec3 hidden, engine::Vec3 shown, std::function<void(bool)> buttons)
        : owner_(owner),
          bubbles_(bubbles),
          showing_(showing),
          hidden_(hidden),
          shown_(shown),
          buttons_(std::move(buttons)) {}
    ChoiceBubbles_TJ(const ChoiceBubbles_TJ&) = delete;
    ChoiceBubbles_TJ& operator=(const ChoiceBubbles_TJ&) = delete;

    // Nothing while the set shows.
    void Open();
    // Nothing unless the set shows.
    void Close();
    // Bubble i alone shrinks; the buttons stop answering until it has, and
    // the set still counts as showing.
    void CloseOne(int i);
    // Bubble i alone grows, then the buttons answer.
    void OpenOne(int i);
    // Every bubble at `scale` at once (the start look).
    void SetAll(engine::Vec3 scale);
    void SetButtons(bool on) {
        if (buttons_) buttons_(on);
    }
    bool IsShowing() const { return showing_; }

private:
    engine::Node* At(int i) const;
    // Kills the running change of bubble i and starts `tween` in its place.
    void Run(int i, engine::Tween tween);

    const engine::Object& owner_;
    std::vector<engine::Handle<engine::Node>>& bubbles_;
    bool& showing_;
    engine::Vec3 hidden_;
    engine::Vec3 shown_;
    std::function<void(bool)> buttons_;
    std::vector<engine::Tween> running_;
};
