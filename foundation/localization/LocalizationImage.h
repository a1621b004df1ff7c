#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/localization/LocalizationCompnentObserver.h"

namespace engine {
class Image;
}

// Shows the picture of the current language on the UI image of its own
// object.
class LocalizationImage : public LocalizationCompnentObserver {
public:
    static void Describe(engine::Fields<LocalizationImage>& f);

    bool isAutoInit() const override { return true; }
    // The UI image of this object, looked up on first use; nullptr when the
    // object has none.
    engine::Image* GetImage();
    // Without a picture for the language the image keeps what it shows.
    void Notify() override;

    std::vector<engine::SpritePtr> sprites;  // by language id
    engine::Handle<engine::Image> image;
};
