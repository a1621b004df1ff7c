/*
 * Keeps one board cell with three child looks, default, marked and correct, and a button that
 * toggles the mark. InitModule must run first, since it finds the looks that the other methods
 * show and hide. The mark itself lives in isModuleShow, apart from what is displayed, so the owner
 * can show a look without changing the player's answer.
 */
#include "cities/SZ/SZ_TC_03_ClickModule.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace {

// Child `index` of `node` and the image on that child's own first child.
void FindLook(engine::Node* node, int index, engine::Handle<engine::Node>& obj,
              engine::Handle<engine::Image>& img) {
    // A missing child or image leaves a null handle and a log line; later uses check the handle,
    // so the cell works without that look.
    engine::Node* child = index < node->ChildCount() ? node->GetChild(index) : nullptr;
    obj = child;
    engine::Node* inner = child && child->ChildCount() > 0 ? child->GetChild(0) : nullptr;
    img = inner ? inner->GetComponent<engine::Image>() : nullptr;
    if (!img)
        engine::Log::Error("SZ_TC_03_ClickModule: 缺少第" + std::to_string(index) +
                           "个子物体的图片");
}

}  // namespace

void SZ_TC_03_ClickModule::Describe(engine::Fields<SZ_TC_03_ClickModule>& f) {
    f.Field("moduleID", &SZ_TC_03_ClickModule::moduleID);
    f.Field("isModuleShow", &SZ_TC_03_ClickModule::isModuleShow);
}

void SZ_TC_03_ClickModule::InitModule(int id, engine::SpritePtr fontselect,
                                      engine::SpritePtr fontcurrect) {
    _clickButton = GetNode()->GetComponent<engine::Button>();
    if (engine::Button* b = _clickButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Btn_ClcikModule(); }));
    // The looks are found by child order alone: 0 default, 1 marked, 2 correct. Reordering the
    // children swaps them.
    FindLook(GetNode(), 0, _defaultObj, _defaultImg);
    FindLook(GetNode(), 1, _selectObj, _selectImg);
    FindLook(GetNode(), 2, _currectObj, _currectImg);
    // Has to follow the lookups, because it hides the marked and correct looks through the handles
    // they fill.
    CorrectData();
    moduleID = id;
    if (engine::Image* i = _defaultImg.Get()) i->SetSprite(fontselect);
    if (engine::Image* i = _selectImg.Get()) i->SetSprite(fontselect);
    if (engine::Image* i = _currectImg.Get()) i->SetSprite(std::move(fontcurrect));
}

void SZ_TC_03_ClickModule::Btn_ClcikModule() {
    // A second tap takes the mark away again.
    isModuleShow = !isModuleShow;
    FlashSelectObj(isModuleShow);
}

void SZ_TC_03_ClickModule::FlashSelectObj(bool shown) {
    if (engine::Node* n = _selectObj.Get()) n->SetActive(shown);
}

void SZ_TC_03_ClickModule::FlashCurrectObj(bool shown) {
    if (engine::Node* n = _currectObj.Get()) n->SetActive(shown);
}

// Clears the stored mark together with both looks, so the display and the answer start out equal.
void SZ_TC_03_ClickModule::CorrectData() {
    isModuleShow = false;
    FlashSelectObj(false);
    FlashCurrectObj(false);
}

QV_COMPONENT(SZ_TC_03_ClickModule);
