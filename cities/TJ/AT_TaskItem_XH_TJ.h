#pragma once

#include <vector>

#include "cities/TJ/ChoiceBubbles_TJ.h"
#include "cities/TJ/SpeakingItem_TJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// A performer of the crosstalk order task: it speaks its line on its own
// side, and the two bubble carriers hold four choice bubbles each (UI
// buttons whose images take the taps). A bubble picked right closes alone.
class AT_TaskItem_XH_TJ : public SpeakingItem_TJ {
public:
    static void Describe(engine::Fields<AT_TaskItem_XH_TJ>& f);

    static constexpr engine::Vec3 kHidden{0, 0, 0};
    static constexpr engine::Vec3 kShown{0.01f, 0.01f, 0.01f};

    void ClickChat() override;
    // The whole set; nothing on an item without bubbles.
    void ShowChoose();
    void CloseChoose();
    // Bubble p alone; the set's showing flag stays.
    void ClosePaopao(int p);
    void ShowPaopao(int p);
    // Bound in the scene: every bubble at scale 0.
    void start();
    bool HasBubbles() const { return !paopao.empty(); }

    std::vector<engine::Handle<engine::Node>> paopao;
    std::vector<engine::Handle<engine::Button>> paopaoBtn;  // pressed: the task's ClickPaopao
    std::vector<engine::Handle<engine::Image>> paopaoImg;
    bool isShowingChoose = false;

protected:
    ChatOffset BubbleOffset() const override { return chatOffset; }

private:
    void SetImages(bool on);

    ChoiceBubbles_TJ set_{*this,   paopao, isShowingChoose,
                          kHidden, kShown, [this](bool on) { SetImages(on); }};
};
