#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The grotto of the first city (slot 2, no giver). The first tap on the
// grotto unlocks its door for good (kept in the city's level record); later
// taps open the statue-light game. A lost game keeps the grotto shut for the
// rest of the visit.
class AT_TaskBase_ShiKu_DH : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_ShiKu_DH>& f);

    static constexpr int kGameID = 2;
    // The flag store lives in the first city's record whatever city reads it.
    static constexpr int kFlagCity = 0;

    void OnStart() override;

    // Opens the door, or the panel once the door is open.
    void OpenShiKu();

    engine::Handle<::ElementContent> shiku_elementContent;
    engine::Handle<engine::Node> suo;
    engine::Handle<engine::Node> doorKai;
    engine::Handle<engine::Node> doorGuan;
    bool isOpenShiKu = true;  // the panel may still be entered in this visit
    std::string str = "isAlreadyOpenShiKu";
    bool isClickTwo = false;  // the door is open: the next tap opens the panel

private:
    void ShowDoorOpen();
    void ClickShiKu();
};
