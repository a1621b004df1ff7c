#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

// The hall's dialog: a message, up to two buttons with labels of their own
// (each label is the text on the button's first child), two optional
// pictures and an optional back button. It stays open until its cancel
// button without an action, its back button or the caller closes it; the
// confirm button never closes it by itself.
class TipsWindow : public HallWindowBase {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Fields<TipsWindow>& f);

    // The message's and both labels' font; callers set their texts' language
    // font before opening.
    void SetFont(const std::string& font);

    void OpenTipsWindow(const std::string& content, bool ishavecancel, bool ishavecanfirm,
                        const std::string& cancelname, const std::string& confirmname,
                        Callback canfirmaction, Callback cancleaction, bool isopeninfoImg,
                        bool ishaveTvimage, bool isHaveBackBtn);
    // The same; closeAction runs once, when the dialog next closes.
    void OpenTipsWindow(const std::string& content, Callback closeAction, bool ishavecancel,
                        bool ishavecanfirm, const std::string& cancelname,
                        const std::string& confirmname, Callback canfirmaction,
                        Callback cancleaction, bool isopeninfoImg, bool ishaveTvimage,
                        bool isHaveBackBtn);

    void CaptureWindow() override;
    void ReleaseWindow() override;

    engine::Handle<engine::Text> _mainContent;
    engine::Handle<engine::Button> _btnCancel;
    engine::Handle<engine::Button> _btnConfirm;
    engine::Handle<engine::Image> _infoimg;
    engine::Handle<engine::Image> _tvImg;
    Callback OnClickCancelButton;
    Callback OnClickConfirmButton;

private:
    void Fill(const std::string& content, bool ishavecancel, bool ishavecanfirm,
              const std::string& cancelname, const std::string& confirmname, Callback canfirmaction,
              Callback cancleaction, bool isopeninfoImg, bool ishaveTvimage, bool isHaveBackBtn,
              const Callback* closeAction);
};
