#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WareHourseWindow;
class WareWoodModule;

// The warehouse's info panel: the selected good's picture and text, and the
// button that opens the sell window for it (the window binds it).
class WareHourseWoodInfoService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WareHourseWoodInfoService>& f);

    void ShowInfo(WareWoodModule* module, WareHourseWindow* window, const std::string& text,
                  const std::string& font);
    void ClearInfo();

    engine::Handle<engine::Image> _woodImg;
    engine::Handle<engine::Text> _woodInfo;
    engine::Handle<engine::Button> _deleteButton;
    engine::Handle<WareWoodModule> _temmodule;
    engine::Handle<WareHourseWindow> _hourseWindow;
};
