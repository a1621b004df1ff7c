#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The tell that a task is finished. Closing it lets each told task's giver
// offer its souvenir. Least form for now: show and hide without the scale
// animation.
//
// Template: <root> SucTellTC; children "main" (with img_HeadIcon and a
// Button bound to CloseWindow) and "zhezhao".
class SucTellTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SucTellTC>& f) {
        f.Field("main", &SucTellTC::main);
        f.Field("zhezhao", &SucTellTC::zhezhao);
        f.Field("img_HeadIcon", &SucTellTC::img_HeadIcon);
    }

    void OnCreate() override;

    void OpenSucWindow(int souID);
    void OpenSucWindow(engine::SpritePtr headIcon);
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Image> img_HeadIcon;
    std::vector<int> souIDList;

private:
    void Open();
};
