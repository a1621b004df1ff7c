/*
 * Shows an item's id as text. Init looks the text up, inactive children included, and has to run
 * before data arrives, since binding does nothing without it.
 */
#include "foundation/scroll/LevleItem.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void LevleItem::Init() {
    text = GetNode()->GetComponentInChildren<engine::Text>(true);
}

void LevleItem::UpdateSetDataToItem(const std::shared_ptr<IScrollViewItemDataBase>& data) {
    engine::Text* t = text.Get();
    if (!t || !data) return;
    t->SetText(std::to_string(data->GetItemID()));
}

QV_COMPONENT(LevleItem);
