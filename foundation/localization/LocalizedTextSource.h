#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

// A text and the font it is shown in (fonts are named).
struct LocalizedText {
    std::string text;
    std::string font;
};

// The current language's texts as the localization components and the toast
// read them. The configuration holder installs itself as the source when it
// comes up; while none is installed or it is gone, Current() is null and the
// reader logs and leaves its text.
class LocalizedTextSource {
public:
    virtual ~LocalizedTextSource() = default;

    virtual int GetNowLanguageID() const = 0;
    virtual LocalizedText GetText(std::string_view textID, engine::Node* trans) = 0;
    virtual LocalizedText GetDynamicText(int index) = 0;
    virtual std::string GetCurrentLanguageFont() const = 0;

    static void Install(std::function<LocalizedTextSource*()> current);
    static LocalizedTextSource* Current();

private:
    static inline std::function<LocalizedTextSource*()> current_;
};
