#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class BaseGamePanel;
class ElementContent;

// Steps of the mountain's swap puzzles (the six plates and the nine pieces):
// pieces start on their home positions, a shuffle deals them out once per
// visit, and the player swaps two at a time until each is home again.
namespace ljsswap {

using Pieces = std::vector<engine::Handle<engine::Node>>;

constexpr float kSelectedScale = 1.3f;

// Each piece's local position now (a missing piece logs and keeps zero).
std::vector<engine::Vec3> RecordHome(const Pieces& pieces);
// Deals the home positions out: the order 0..n-1, each entry i swapped with
// an entry drawn from the whole list, then piece i put at the home of entry
// i. Every piece may stay home.
void Shuffle(const Pieces& pieces, const std::vector<engine::Vec3>& home);
// Every piece back at its own home position.
void PutHome(const Pieces& pieces, const std::vector<engine::Vec3>& home);
// Pieces at their own home positions (a missing piece counts as home, so a
// damaged layout can still be solved).
int CountHome(const Pieces& pieces, const std::vector<engine::Vec3>& home);
bool AllHome(const Pieces& pieces, const std::vector<engine::Vec3>& home);

// The selection of one puzzle: whether a piece is selected, which one.
struct Selection {
    bool& alreadyOneOnChecked;
    int& alreadyOnCheckedIndex;
};

// A tap on piece t: selects it (scale 1.3) when none is selected; otherwise
// the selected piece returns to `restScale` and swaps places with t (t being
// the selected one only unselects it). True when every piece is home after
// the tap, which a selecting tap can find too.
bool TapPiece(const Pieces& pieces, const std::vector<engine::Vec3>& home, Selection sel, int t,
              float restScale);
// Drops the selection; the remembered piece gets `restScale`.
void ClearSelection(const Pieces& pieces, Selection sel, float restScale);

// The mountain's panels' wiring: a scene element whose tap opens `panel`
// by its authored gameID (a missing element logs `what`).
void OpenPanelOnTap(::ElementContent* opener, BaseGamePanel& panel, const char* what);

// Steps the mountain's panels and tasks share.
// Object i of `list` shown or hidden; a missing one logs.
void SetShown(const Pieces& list, int i, bool shown);
void SetInteractable(const std::vector<engine::Handle<engine::Button>>& buttons, bool on);
// After `delay` seconds (at once for 0) the shared success pop-up for
// `slot`, then `win`, both held by `owner`. A task that ended meanwhile
// (`over`, e.g. a time-out inside the delay) gets no pop-up for a win that
// no longer counts: `ended` runs instead.
void ShowWinAfter(const engine::Object& owner, float delay, int slot, std::function<bool()> over,
                  std::function<void()> win, std::function<void()> ended = {});

}  // namespace ljsswap
