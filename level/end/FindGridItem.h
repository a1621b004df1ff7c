#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ChatElement;

// One tile of the find bar: the picture of a find target and its found mark.
// Both pictures sit below the tile's first child: the found mark is its
// child 1, the target picture its child 2.
class FindGridItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<FindGridItem>& f);

    // Largest side of a target picture on its tile, in scene units.
    static constexpr float kPictureSide = 0.7f;

    // Shows the target's scene picture; the hard grade shows a silhouette.
    void InitGrid(ChatElement* target, bool isReduceColor);
    // Marks the tile found.
    void SetGrid();

    engine::Handle<engine::Image> img_Element;
    engine::Handle<engine::Image> img_Found;
    bool isFound = false;

private:
    void FindPictures();
};
