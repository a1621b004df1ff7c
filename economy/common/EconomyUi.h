#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class TipsWindow;
struct LocalizedTexts;

// Small calls every economy window makes the same way.
class EconomyUi {
public:
    // Texts several windows show: the gold unit after a sum, and the
    // warehouse's capacity label.
    static constexpr int kGoldUnitText = 30019;
    static constexpr int kCapacityText = 30016;

    // The text, and its font when one is given; nothing without a text.
    static void SetText(engine::Text* text, const std::string& value, const std::string& font = {});
    // Text `i` of a batch, "" past its end.
    static const std::string& TextAt(const LocalizedTexts& texts, size_t i);
    // An analytics event, with its count info when one is given; nothing
    // without the analytics manager.
    static void Event(std::string_view id, std::string_view info = {});
    // The hall's pop-up tip with a composed text in its font (logged
    // without the hall).
    static void Toast(const std::string& text, const std::string& font);
    // A uniform scale on the node, or on the component's node; nothing
    // without one.
    static void SetScale(engine::Node* node, float scale);
    template <class C>
    static void SetScale(const engine::Handle<C>& component, float scale) {
        if (C* c = component.Get()) SetScale(c->GetNode(), scale);
    }
    // The hall's dialog; null (logged for `owner`) without the hall's windows.
    static TipsWindow* Tips(std::string_view owner);
};
