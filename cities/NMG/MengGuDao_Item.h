#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// One cell of the knife grid: its knife type and the picture that shows it,
// normal or selected.
class MengGuDao_Item : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MengGuDao_Item>& f);

    int KnifeType() const { return knifeType; }
    // Also shows the type's normal picture.
    void SetKnifeType(int type);
    void ChangeState(bool isSelect);

    std::vector<engine::SpritePtr> sprites;    // normal picture, by knife type
    std::vector<engine::SpritePtr> seleteSps;  // selected picture, by knife type
    engine::Handle<engine::Image> image;
    int knifeType = 0;

private:
    void Show(const std::vector<engine::SpritePtr>& pictures);
};
