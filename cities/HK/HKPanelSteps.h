#pragma once

#include <functional>

class BaseGamePanel;

// Steps Hong Kong's panels share.
namespace hkpanel {

// `panel` pops out as it closes; once it has closed (its own closing action
// run), panel `gameID` opens and `then` runs. Panels that lead into each
// other this way never show the level's panel mask for two at once.
void CloseThenOpen(BaseGamePanel& panel, int gameID, std::function<void()> then = {});

}  // namespace hkpanel
