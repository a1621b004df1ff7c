/*
 * Fills one reusable dialog with a message, labels, pictures and click actions, then opens it
 * through its base class. Both OpenTipsWindow overloads end in Fill, which stores the actions in
 * the two public callbacks before it calls HallWindowBase::OpenWindow. CaptureWindow ties the
 * buttons to those callbacks, and ReleaseWindow drops callbacks and listeners again. Parts are
 * reached through handles and tested for null, so a layout that lacks one of them still opens.
 */
#include "level/windows/TipsWindow.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"

void TipsWindow::Describe(engine::Fields<TipsWindow>& f) {
    f.Base<HallWindowBase>();
    f.Field("_mainContent", &TipsWindow::_mainContent);
    f.Field("_btnCancel", &TipsWindow::_btnCancel);
    f.Field("_btnConfirm", &TipsWindow::_btnConfirm);
    f.Field("_infoimg", &TipsWindow::_infoimg);
    f.Field("_tvImg", &TipsWindow::_tvImg);
}

namespace {

// A missing button, a button without children or a first child without a Text gives nullptr, which
// the callers test.
engine::Text* Label(const engine::Handle<engine::Button>& button) {
    engine::Button* b = button.Get();
    engine::Node* first = b && b->GetNode()->ChildCount() > 0 ? b->GetNode()->GetChild(0) : nullptr;
    return first ? first->GetComponent<engine::Text>() : nullptr;
}

// Sets the state in both directions, since a part hidden by one opening would otherwise stay
// hidden in the next.
template <class C>
void ShowExactly(const engine::Handle<C>& part, bool shown) {
    if (C* c = part.Get()) c->GetNode()->SetActive(shown);
}

// Replaces the button's run-time listeners by one that runs the action.
void Bind(const engine::Handle<engine::Button>& button, const std::function<void()>& action) {
    if (engine::Button* b = button.Get()) b->ReplaceClickListeners(action);
}

}  // namespace

void TipsWindow::SetFont(const std::string& font) {
    for (engine::Text* t : {_mainContent.Get(), Label(_btnCancel), Label(_btnConfirm)})
        if (t) t->SetFontName(font);
}

void TipsWindow::OpenTipsWindow(const std::string& content, bool ishavecancel, bool ishavecanfirm,
                                const std::string& cancelname, const std::string& confirmname,
                                Callback canfirmaction, Callback cancleaction, bool isopeninfoImg,
                                bool ishaveTvimage, bool isHaveBackBtn) {
    Fill(content, ishavecancel, ishavecanfirm, cancelname, confirmname, std::move(canfirmaction),
         std::move(cancleaction), isopeninfoImg, ishaveTvimage, isHaveBackBtn, nullptr);
}

void TipsWindow::OpenTipsWindow(const std::string& content, Callback closeAction, bool ishavecancel,
                                bool ishavecanfirm, const std::string& cancelname,
                                const std::string& confirmname, Callback canfirmaction,
                                Callback cancleaction, bool isopeninfoImg, bool ishaveTvimage,
                                bool isHaveBackBtn) {
    // Passing the address makes even an empty closeAction replace the stored one; the other
    // overload's nullptr leaves OnWindowClose alone.
    Fill(content, ishavecancel, ishavecanfirm, cancelname, confirmname, std::move(canfirmaction),
         std::move(cancleaction), isopeninfoImg, ishaveTvimage, isHaveBackBtn, &closeAction);
}

void TipsWindow::Fill(const std::string& content, bool ishavecancel, bool ishavecanfirm,
                      const std::string& cancelname, const std::string& confirmname,
                      Callback canfirmaction, Callback cancleaction, bool isopeninfoImg,
                      bool ishaveTvimage, bool isHaveBackBtn, const Callback* closeAction) {
    // An empty confirm action leaves the stored one as it is, while an empty cancel action is
    // replaced by one that closes the window.
    if (canfirmaction) OnClickConfirmButton = std::move(canfirmaction);
    if (cancleaction)
        OnClickCancelButton = std::move(cancleaction);
    else
        OnClickCancelButton = engine::Guard(this, [this] { CloseWindow(); });
    if (closeAction) OnWindowClose.Set(engine::Action::From(*closeAction));
    if (engine::Text* t = Label(_btnCancel)) t->SetText(cancelname);
    if (engine::Text* t = Label(_btnConfirm)) t->SetText(confirmname);
    ShowExactly(_btnCancel, ishavecancel);
    ShowExactly(_btnConfirm, ishavecanfirm);
    ShowExactly(_infoimg, isopeninfoImg);
    ShowExactly(_tvImg, ishaveTvimage);
    if (engine::Text* t = _mainContent.Get()) t->SetText(content);
    ShowExactly(_btnBack, isHaveBackBtn);
    // Comes last, so that the base opens a window whose actions, texts and visibility are already
    // set.
    HallWindowBase::OpenWindow();
}

// The listeners look the action up at click time through a handle, so a later Fill takes effect
// without binding anew, and a click after the window is gone does nothing.
void TipsWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    // A copy runs: the action may reopen the dialog and so replace itself.
    if (OnClickCancelButton)
        Bind(_btnCancel, [h = engine::Handle<TipsWindow>(this)] {
            if (h && h->OnClickCancelButton) Callback(h->OnClickCancelButton)();
        });
    if (OnClickConfirmButton)
        Bind(_btnConfirm, [h = engine::Handle<TipsWindow>(this)] {
            if (h && h->OnClickConfirmButton) Callback(h->OnClickConfirmButton)();
        });
}

void TipsWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    // Without this reset, an opening that passes no confirm action would inherit the one from the
    // opening before.
    OnClickCancelButton = nullptr;
    OnClickConfirmButton = nullptr;
    if (engine::Button* b = _btnCancel.Get()) b->Clicked().RemoveAll();
    if (engine::Button* b = _btnConfirm.Get()) b->Clicked().RemoveAll();
}

QV_COMPONENT(TipsWindow);
