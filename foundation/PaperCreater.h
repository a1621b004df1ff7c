#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// An authoring aid: the secondary pointer button deals the papers out onto
// the positions in a new random order.
class PaperCreater : public engine::Behaviour {
public:
    static constexpr int kSecondaryButton = 1;

    static void Describe(engine::Fields<PaperCreater>& f);

    void OnUpdate() override;
    void Random();

    std::vector<engine::Handle<engine::Node>> _postions;
    std::vector<engine::Handle<engine::Node>> _objPapers;

private:
    bool reportedShort_ = false;
};
