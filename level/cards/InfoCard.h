#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"

// What the level's and the hall's info cards share: the mask "zhezhao"
// behind the card "main" (with its group), the close button that shows once
// the card is open, and closing by that button or by a tap beside the card.
class InfoCard : public engine::Behaviour {
public:
    template <class T>
    static void DescribeCard(engine::Fields<T>& f) {
        f.Field("main", &T::main).OrFind("main");
        f.Field("zhezhao", &T::zhezhao).OrFind("zhezhao");
        f.Field("canvansGroup", &T::canvansGroup).OrFind("main");
        f.Field("obj_Close", &T::obj_Close).OrFind("main/btn_Close");
        f.Method("Z_BtnClick_CLoseWindow", &T::Z_BtnClick_CLoseWindow);
        f.Method("Z_CLoseWinowWhite", &T::Z_CLoseWinowWhite);
    }

    // Hidden until opened.
    void OnCreate() override;

    // The close button, with its sound.
    void Z_BtnClick_CLoseWindow();
    // A tap beside the card: closes without the sound, once the card is open.
    void Z_CLoseWinowWhite();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::UiGroup> canvansGroup;
    engine::Handle<engine::Node> obj_Close;
    bool isCanClose = false;  // set once the opening has played

protected:
    // Plays the open animation; `imgFrame` (may be null) pops in after it.
    void PlayCardOpen(engine::Node* imgFrame, float fromScale);
    // Hidden at once, a running opening dropped; nothing else changes.
    void HideCard();
    // HideCard, then OnClosed.
    void Close();
    // What the card forgets or tells when it closes.
    virtual void OnClosed() {}

    engine::Sequence openSeq_;
};
