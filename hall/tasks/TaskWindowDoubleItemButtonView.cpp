/*
 * Passes taps on the button on as OnClick and lets the owning column set the picture, label, label
 * colour and visibility. Each part is optional, so a button without a label or background still
 * works.
 */
#include "hall/tasks/TaskWindowDoubleItemButtonView.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void TaskWindowDoubleItemButtonView::Describe(engine::Fields<TaskWindowDoubleItemButtonView>& f) {
    using B = TaskWindowDoubleItemButtonView;
    f.Field("_img_Bg", &B::_img_Bg);
    f.Field("_tex_Label", &B::_tex_Label);
    f.Field("_button", &B::_button).OrFindBelow();
}

void TaskWindowDoubleItemButtonView::OnCreate() {
    if (_button) _button->ReplaceClickListeners(engine::Guard(this, [this] { OnClick.Invoke(); }));
}

void TaskWindowDoubleItemButtonView::RefreshButtonState(engine::SpritePtr sprite,
                                                        const std::string& text) {
    // A null sprite keeps the picture already shown, while the label below is still replaced.
    if (_img_Bg && sprite) _img_Bg->SetOverrideSprite(std::move(sprite));
    if (_tex_Label) _tex_Label->SetText(text);
}

void TaskWindowDoubleItemButtonView::SetLabelColor(engine::Color color) {
    if (_tex_Label) _tex_Label->SetColor(color);
}

void TaskWindowDoubleItemButtonView::Show() {
    GetNode()->SetActive(true);
}

void TaskWindowDoubleItemButtonView::Hide() {
    GetNode()->SetActive(false);
}

QV_COMPONENT(TaskWindowDoubleItemButtonView);
