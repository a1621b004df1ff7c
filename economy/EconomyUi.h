#pragma once

#include <string>
#include <string_view>

namespace engine {
class Text;
}
class TipsWindow;
struct LocalizedTexts;

// Small calls every economy window makes the same way.
class EconomyUi {
public:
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
    // The hall's dialog; null (logged for `owner`) without the hall's windows.
    static TipsWindow* Tips(std::string_view owner);
};
