#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/popups/PopupShell.h"

// The tell that a task is finished. Several tasks finished while it shows
// are handled by one close: each told task's giver then offers its souvenir.
// The head shows the last one.
//
// Template: <root> SucTellTC; children "main" (with img_HeadIcon and a
// Button bound to CloseWindow) and "zhezhao".
class SucTellTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SucTellTC>& f);

    static constexpr float kScaleSeconds = 0.2f;

    void OnCreate() override;

    // Records the task of slot `souID` and shows its giver's head.
    void OpenSucWindow(int souID);
    // Shows `headIcon`; no task is recorded.
    void OpenSucWindow(engine::SpritePtr headIcon);
    void CloseWindow();
    // Shown and not closing.
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Image> img_HeadIcon;
    std::vector<int> souIDList;

private:
    void Open();

    popup::Shell shell_{*this, main, zhezhao};
};
