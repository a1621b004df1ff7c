#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PoolCaCheElement.h"

// The pooled label of a found item: its name with "+1", rising and fading,
// then back to its pool.
//
// Template layout (a world-space UI object; this component on its root):
//   text                 Text: the label, moved up from local 0
class ATShowNameModel : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<ATShowNameModel>& f);

    // With localized chats the label is dynamic text `id` (the name itself is
    // only logged when the id is missing); otherwise `name`.
    void Play(const std::string& name, int id, engine::Vec3 position, engine::Color startColor);

    engine::Handle<engine::Text> text;
    engine::Sequence seq;
};
