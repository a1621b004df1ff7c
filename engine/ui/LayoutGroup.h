#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Align.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class UiRect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static void Describe(Fields<Padding>& f);
};

// Base of the layout groups: places the node's active children (in sibling
// order) inside its rect less the padding, in the layout pass or at once
// with LayoutNow. Placed children are anchored to the group's top-left.
class LayoutGroup : public Behaviour, public LayoutSource {
public:
    static void Describe(Fields<LayoutGroup>& f);

    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    Align ChildAlignment() const { return align_; }
    void SetChildAlignment(Align a) { align_ = a; }

    void LayoutNow();
    std::vector<UiRect*> LaidOutChildren() const;
    Vec2 PreferredSize() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Places the children inside `inner`, the group's size less the padding.
    virtual void Arrange(const std::vector<UiRect*>& children, Vec2 inner) = 0;
    // The size the children need, padding excluded.
    virtual Vec2 ContentSize(const std::vector<UiRect*>& children) const = 0;
    // Children one after the other along x (horizontal) or down y.
    void ArrangeLine(const std::vector<UiRect*>& children, Vec2 inner, bool horizontal,
                     float spacing);
    static Vec2 LineSize(const std::vector<UiRect*>& children, bool horizontal, float spacing);

private:
    void OnAttached() override;
    Padding padding_;
    Align align_ = Align::UpperLeft;
};

}  // namespace engine
