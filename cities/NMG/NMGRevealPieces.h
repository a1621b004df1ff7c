#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The picture that a reveal-on-find task uncovers piece by piece: the
// children of one parent, shown in child order.
namespace nmgreveal {

// Once the level's saved data is in, when `slot`'s souvenir was taken: every
// piece shows, then `also` runs (while `owner` lives).
void ShowAllWhenFinished(const engine::Object* owner, int slot, engine::Handle<engine::Node> pieces,
                         std::function<void()> also = {});
// Shows piece `totalNum` (when there is one) and counts it.
void ShowNext(engine::Node* pieces, int& totalNum);

}  // namespace nmgreveal
