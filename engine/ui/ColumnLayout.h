#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays out the active children top to bottom with a gap between them, each
// keeping its own size; the child alignment places the line in the rect.
class ColumnLayout final : public LayoutGroup {
public:
    static void Describe(Fields<ColumnLayout>& f);

    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

protected:
    void Arrange(const std::vector<UiRect*>& children, Vec2 inner) override {
        ArrangeLine(children, inner, false, spacing_);
    }
    Vec2 ContentSize(const std::vector<UiRect*>& children) const override {
        return LineSize(children, false, spacing_);
    }

private:
    float spacing_ = 0;
};

}  // namespace engine
