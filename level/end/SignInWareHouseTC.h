#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/end/SignInSucTC.h"
#include "level/end/SignInWareHouseItem.h"

// The warehouse-overflow window: lists the settled products that did not fit
// into the warehouse. A rewarded ad (type 6) stuffs all of them in beyond the
// capacity; giving up goes back to the hall without them. Every exit leads
// to the hall.
//
// Template: <root> SignInWareHouseTC; children "main" (the tiles, the ad
// button bound to Z_Btnclick_ClickAD, the give-up button bound to
// CloseWindow, and a back button opening SingIn_SureBackTC) and "zhezhao";
// the success pop-up SignInSucTC is authored in the same window.
class SignInWareHouseTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignInWareHouseTC>& f);

    static constexpr int kAdType = 6;

    void OnCreate() override;

    // Absolute product ids and their counts, parallel.
    void OpenWindow(std::vector<int> ids, std::vector<int> counts);
    void Z_Btnclick_ClickAD();
    void AdResult(bool success);
    // Gives the leftovers up: back to the hall, then "ditu_fqsr".
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    std::vector<engine::Handle<SignInWareHouseItem>> items;
    engine::Handle<SignInSucTC> sucTC;
    int levelID = 0;
    std::vector<int> resultID;     // absolute product ids of the leftovers
    std::vector<int> resultCount;  // parallel to resultID

private:
    // The leftovers went into the warehouse; a second ad must not add them again.
    bool stuffed_ = false;
    bool leaving_ = false;
};
