/*
 * Ties each engine component class to the string that stands for it in scene files, by filling the
 * table behind ComponentTypes. The single function does this in one pass under a once flag, so the
 * first call does the work and later ones return with the table untouched. It has to run before a
 * scene file naming one of these types is read. A new engine component needs its header included
 * here and a Register line of its own.
 */
#include "engine/content/EngineComponents.h"

#include <mutex>

#include "engine/anim/ArmaturePlayer.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/UiSkeletonPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentTypes.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RegisterEngineComponents() {
    // Once per process: the table is process-wide, and a later call must not
    // undo a game's own registration under one of these names.
    static std::once_flag once;
    // call_once also covers threads: a caller that arrives while the first is still registering
    // waits until the table is filled. If the lambda throws, the flag stays unset and the next
    // call starts again from the first entry.
    std::call_once(once, [] {
        // Graphics, controls and layouts add a rect to their node themselves,
        // so a file's rect entry fills that one.
        ComponentTypes::Register<UiRect>("UiRect", true);
        // The names are plain literals, not derived from the classes, so a class can be renamed
        // without breaking existing files as long as its string stays. Leaving out the second
        // argument means the type is not marked as one per node, as UiRect is.
        ComponentTypes::Register<Canvas>("Canvas");
        ComponentTypes::Register<UiGroup>("UiGroup");
        ComponentTypes::Register<Image>("Image");
        ComponentTypes::Register<Text>("Text");
        ComponentTypes::Register<Button>("Button");
        ComponentTypes::Register<Toggle>("Toggle");
        ComponentTypes::Register<ToggleGroup>("ToggleGroup");
        ComponentTypes::Register<Slider>("Slider");
        ComponentTypes::Register<ScrollView>("ScrollView");
        ComponentTypes::Register<RectClip>("RectClip");
        ComponentTypes::Register<TextField>("TextField");
        ComponentTypes::Register<RowLayout>("RowLayout");
        ComponentTypes::Register<ColumnLayout>("ColumnLayout");
        ComponentTypes::Register<GridLayout>("GridLayout");
        ComponentTypes::Register<SizeFitter>("SizeFitter");
        ComponentTypes::Register<PointerTrigger>("PointerTrigger");  // entries are wired by code

        ComponentTypes::Register<Camera>("Camera");
        ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
        ComponentTypes::Register<SpriteMask>("SpriteMask");
        ComponentTypes::Register<ParticleSystem>("ParticleSystem");

        ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
        ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
        ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D");

        ComponentTypes::Register<AudioSource>("AudioSource");

        ComponentTypes::Register<ClipPlayer>("ClipPlayer");
        ComponentTypes::Register<ArmaturePlayer>("ArmaturePlayer");
        ComponentTypes::Register<SkeletonPlayer>("SkeletonPlayer");
        ComponentTypes::Register<UiSkeletonPlayer>("UiSkeletonPlayer");
    });
}

}  // namespace engine
