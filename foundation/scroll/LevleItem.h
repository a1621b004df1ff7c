#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/scroll/ScrollViewItemBase.h"

// A cell for trying lists out: shows its data's id in the first text at or
// below it.
class LevleItem : public ScrollViewItemBase {
public:
    void Init() override;
    void UpdateSetDataToItem(const std::shared_ptr<IScrollViewItemDataBase>& data) override;

    engine::Handle<engine::Text> text;
};
