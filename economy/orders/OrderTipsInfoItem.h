#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The text of a placed tip pop-up: a good's name and its city.
class OrderTipsInfoItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderTipsInfoItem>& f);

    virtual void InitItem(const std::vector<std::string>& infostrs);

    engine::Handle<engine::Text> _infoTex;
};
