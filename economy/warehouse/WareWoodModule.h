#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WareHourseWindow;

// One cell of a warehouse page: a good's picture and count, or empty
// (`_woodID` -1). The picture is shown by scale 1 and hidden by scale 0.
class WareWoodModule : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WareWoodModule>& f);

    // Empty, unselected, its button rebound to select with sound.
    void ResetModule(WareHourseWindow* window);
    void SetWood(int woodID, int count);
    // Ignored for an empty cell; otherwise this cell becomes the window's
    // selection and fills the info panel.
    void Btn_Click(bool _isplay);
    void SetSelected(bool on);

    engine::Handle<engine::Image> _woodSp;
    engine::Handle<engine::Text> _woodCountTex;
    engine::Handle<engine::Image> _selectImg;
    engine::Handle<engine::Button> _selectButton;
    int _woodID = -1;
    int _woodcount = 0;
    engine::Handle<WareHourseWindow> _hourseWindow;
};
