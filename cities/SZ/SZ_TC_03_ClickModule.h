#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One cell of the path board: its glyph plain (child 0), marked (child 1)
// and in its correct form (child 2), each child showing an image as its own
// first child. A tap marks or unmarks the cell.
class SZ_TC_03_ClickModule : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SZ_TC_03_ClickModule>& f);

    // The cell `id` with glyph sprites `fontselect` (plain and marked) and
    // `fontcurrect` (correct), unmarked, its button bound.
    void InitModule(int id, engine::SpritePtr fontselect, engine::SpritePtr fontcurrect);
    void Btn_ClcikModule();
    void FlashSelectObj(bool shown);
    void FlashCurrectObj(bool shown);
    // Unmarked, neither the marked nor the correct look shown.
    void CorrectData();

    int moduleID = 0;
    bool isModuleShow = false;

private:
    engine::Handle<engine::Button> _clickButton;
    engine::Handle<engine::Node> _defaultObj, _selectObj, _currectObj;
    engine::Handle<engine::Image> _defaultImg, _selectImg, _currectImg;
};
