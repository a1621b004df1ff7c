/*
 * Swaps a button between its claimable and finished nodes, starting from the claimable one on
 * creation.
 */
#include "hall/SignInBtn.h"

#include "engine/content/ComponentTypes.h"

void SignInBtn::OnCreate() {
    if (obj_Get) obj_Get->SetActive(true);
    if (obj_Finish) obj_Finish->SetActive(false);
}

void SignInBtn::SetBtnState(std::function<void()> action, const std::string& info) {
    // Replacing the listeners keeps repeated calls from stacking actions on one click. An empty
    // info leaves the present text.
    if (btn) btn->ReplaceClickListeners(std::move(action));
    if (txt_Info && !info.empty()) txt_Info->SetText(info);
}

void SignInBtn::ShowFinishBtn() {
    if (obj_Get) obj_Get->SetActive(false);
    if (obj_Finish) obj_Finish->SetActive(true);
}

void SignInBtn::SetFont(const std::string& font) {
    if (txt_Info && !font.empty()) txt_Info->SetFontName(font);
}

QV_COMPONENT(SignInBtn);
