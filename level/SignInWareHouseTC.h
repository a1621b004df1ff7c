#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The warehouse-overflow window. Least form for now: it shows what did not
// fit and its back button returns to the hall; stuffing the goods in after a
// rewarded ad and the back confirmation come with the full window.
//
// Template: <root> SignInWareHouseTC; children "main" and "zhezhao".
class SignInWareHouseTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignInWareHouseTC>& f) {
        f.Field("main", &SignInWareHouseTC::main);
        f.Field("zhezhao", &SignInWareHouseTC::zhezhao);
    }

    void OnCreate() override;

    void OpenWindow(std::vector<int> ids, std::vector<int> counts);
    void Z_BtnClick_Back();

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    std::vector<int> overflowIds;
    std::vector<int> overflowCounts;
};
