#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// A Taiwan task without a giver whose scene element opens its panel until
// the slot's souvenir has been taken. A win shows the souvenir at endPos a
// second later; the souvenir tap takes a bar slot then (the task asks for
// none while its game runs).
class AT_OpenerTask_TW : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_OpenerTask_TW>& f);

    // The opener's tap bound.
    void OnCreate() override;
    // Not the base completion: the souvenir waits at endPos, shown 1 s later.
    void CompleteTask(engine::Vec3 position) override;
    // The opener's collider off: the panel can no longer be opened.
    void CloseOpenTC();
    // Opens the panel unless the slot's souvenir was taken on an earlier visit.
    void OpenPanel();

    engine::Handle<engine::Node> endPos;

protected:
    AT_OpenerTask_TW(int gameID, int fixedSlot) : gameID_(gameID), fixedSlot_(fixedSlot) {}

    // The opener element, under the subclass's field name.
    engine::Handle<::ElementContent> opener;

private:
    int gameID_;
    int fixedSlot_;
};
