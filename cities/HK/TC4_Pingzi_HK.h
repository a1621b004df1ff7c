#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class PXUvPlay_Image;

// One bottle of panel 4: once wired (Init), a tap opens it: what it holds
// (obj_you) shows, or, when empty, its sprite-sheet (child "img_Zhen") plays.
class TC4_Pingzi_HK : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC4_Pingzi_HK>& f);

    void Init();
    void Open();

    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> img_no;
    engine::Handle<engine::Node> obj_you;  // may be none
    engine::Handle<PXUvPlay_Image> uv;

private:
    bool wired_ = false;
};
