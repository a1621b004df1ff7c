/*
 * Switches a button between its "get" and "finished" looks and swaps its action and label. The
 * looks and the action are independent of each other.
 */
#include "hall/signin/SignInBtn.h"

#include "engine/content/ComponentTypes.h"

void SignInBtn::Describe(engine::Fields<SignInBtn>& f) {
    f.Field("btn", &SignInBtn::btn).OrFindBelow();
    f.Field("txt_Info", &SignInBtn::txt_Info);
    f.Field("obj_Get", &SignInBtn::obj_Get);
    f.Field("obj_Finish", &SignInBtn::obj_Finish);
}

void SignInBtn::OnCreate() {
    if (obj_Get) obj_Get->SetActive(true);
    if (obj_Finish) obj_Finish->SetActive(false);
}

void SignInBtn::SetBtnState(std::function<void()> action, const std::string& info) {
    if (btn) btn->ReplaceClickListeners(std::move(action));
    if (txt_Info && !info.empty()) txt_Info->SetText(info);
}

// Changes the look only; the listener stays, so a caller that wants another action must also call
// SetBtnState.
void SignInBtn::ShowFinishBtn() {
    if (obj_Get) obj_Get->SetActive(false);
    if (obj_Finish) obj_Finish->SetActive(true);
}

void SignInBtn::SetFont(const std::string& font) {
    if (txt_Info && !font.empty()) txt_Info->SetFontName(font);
}

QV_COMPONENT(SignInBtn);
