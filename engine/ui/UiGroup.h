#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Fades and gates a whole UI subtree. Groups nest: the alpha of the
// enclosing groups multiplies, and a subtree is interactable, or takes
// pointer hits, only when every enclosing group allows it.
class UiGroup final : public Behaviour {
public:
    static void Describe(Fields<UiGroup>& f);
    void OnAfterDeserialize() { SetAlpha(alpha_); }

    float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of every enabled group on the node and its ancestors.
    static State Combined(const Node* node);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
