#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/json/Fields.h"
#include "foundation/localization/LocalizationCompnentObserver.h"

namespace engine {
class Text;
}

// Shows the static text `textID` of the current language, in the language's
// font, on the UI text of its own object.
class NormalStaticLocalizationText : public LocalizationCompnentObserver {
public:
    static void Describe(engine::Fields<NormalStaticLocalizationText>& f);

    // The UI text of this object, looked up on first use; nullptr when the
    // object has none.
    engine::Text* Text();
    void Notify() override;

    std::string textID;
    engine::Handle<engine::Text> text;
};
