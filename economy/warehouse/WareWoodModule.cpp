/*
 * Keeps one cell's good and its selected state. ResetModule ties the cell to a window and empties
 * it, then SetWood gives it a good. A click moves the selection, which the window holds in
 * _tempModule, to this cell and has the window fill the info panel.
 */
#include "economy/warehouse/WareWoodModule.h"

#include <string>

#include "economy/warehouse/WareHourseWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "foundation/audio/AudioSourceManager.h"

void WareWoodModule::Describe(engine::Fields<WareWoodModule>& f) {
    using F = WareWoodModule;
    f.Field("_woodSp", &F::_woodSp);
    f.Field("_woodCountTex", &F::_woodCountTex);
    f.Field("_selectImg", &F::_selectImg);
    f.Field("_selectButton", &F::_selectButton);
}

namespace {

// Scale 0 makes the node invisible but leaves it active. A null component is ignored.
void ShowByScale(engine::Component* c, bool shown) {
    if (c) c->GetNode()->SetLocalScale(shown ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 0});
}

}  // namespace

void WareWoodModule::ResetModule(WareHourseWindow* window) {
    _hourseWindow = window;
    ShowByScale(_woodSp.Get(), false);
    SetSelected(false);
    // With -1 the button stays bound, but Btn_Click ignores it until SetWood gives an id.
    _woodID = -1;
    _woodcount = 0;
    if (engine::Text* t = _woodCountTex.Get()) t->SetText("");
    if (engine::Button* b = _selectButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Btn_Click(true); }));
}

void WareWoodModule::SetWood(int woodID, int count) {
    _woodID = woodID;
    _woodcount = count;
    SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(_woodSp.Get(), woodID);
    if (engine::Text* t = _woodCountTex.Get()) t->SetText(std::to_string(count));
    ShowByScale(_woodSp.Get(), true);
}

void WareWoodModule::SetSelected(bool on) {
    if (engine::Image* frame = _selectImg.Get()) frame->GetNode()->SetActive(on);
}

void WareWoodModule::Btn_Click(bool _isplay) {
    if (_woodID == -1) return;
    WareHourseWindow* window = _hourseWindow.Get();
    if (!window) return;
    WareWoodModule* previous = window->_tempModule.Get();
    // Only the old cell's frame is switched off. Clicking the selected cell again skips this and
    // just refreshes the panel.
    if (previous && previous != this) previous->SetSelected(false);
    window->_tempModule = this;
    if (_isplay)
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
            audio->PlayButtonAudioClip();
    SetSelected(true);
    window->SetWoodInfo(_woodID, this);
}

QV_COMPONENT(WareWoodModule);
