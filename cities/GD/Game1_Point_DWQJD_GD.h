#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

// One dot of the distance path's grid: its grid coordinates (X = 4 x column,
// Y = 3 x row) and a flag per direction in which a drawn segment leaves it.
class Game1_Point_DWQJD_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_Point_DWQJD_GD>& f);

    void SetPointPos(int x, int y, engine::Vec2 position,
                     std::function<void(Game1_Point_DWQJD_GD*)> clickAction);
    // `other` is one of the eight neighbours.
    bool isCanCLick(const Game1_Point_DWQJD_GD& other) const;
    // The marker of the path's current end is twice the size.
    void Enlarge();
    void Reduce();
    bool IsChoosePoint(int x, int y) const { return X == x && Y == y; }
    void ResetPoint();

    int X = 0;
    int Y = 0;
    engine::Handle<engine::UiRect> rect_Pos;
    engine::Handle<engine::Button> btn_Click;
    bool isTop = false;
    bool isButtom = false;
    bool isLeft = false;
    bool isRight = false;
    bool isRightTop = false;
    bool isRightButtom = false;
    bool isLeftTop = false;
    bool isLeftButtom = false;
};
