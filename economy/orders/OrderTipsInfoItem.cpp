/*
 * Writes a two-line tip text, each line a localized label followed by one entry of the given
 * strings.
 */
#include "economy/orders/OrderTipsInfoItem.h"

#include "data/DynamicTexts.h"
#include "economy/common/EconomyUi.h"
#include "engine/content/ComponentTypes.h"

void OrderTipsInfoItem::Describe(engine::Fields<OrderTipsInfoItem>& f) {
    f.Field("_infoTex", &OrderTipsInfoItem::_infoTex);
}

void OrderTipsInfoItem::InitItem(const std::vector<std::string>& infostrs) {
    const LocalizedTexts t = DynamicTexts({30017, 30018});
    // An index past the end yields an empty string, so a short list still prints both labels.
    const auto at = [&infostrs](size_t i) { return i < infostrs.size() ? infostrs[i] : ""; };
    EconomyUi::SetText(_infoTex.Get(),
                       EconomyUi::TextAt(t, 0) + at(0) + "\n" + EconomyUi::TextAt(t, 1) + at(1),
                       t.font);
}

QV_COMPONENT(OrderTipsInfoItem);
