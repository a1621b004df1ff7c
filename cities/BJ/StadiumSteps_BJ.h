#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BaseGamePanel;
class ElementContent;

// Steps the stadium's two games (the diving game and the race) share: their
// scene objects are lists indexed by diver or runner, switched one by one.
namespace bjstadium {

using Nodes = std::vector<engine::Handle<engine::Node>>;
using Buttons = std::vector<engine::Handle<engine::Button>>;

// Object i of `list` shown or hidden; a missing one logs `what`.
void SetShown(const Nodes& list, int i, bool shown, const char* what);
void SetAllShown(const Nodes& list, bool shown, const char* what);
void SetInteractable(const Buttons& list, bool on);
// The button components switched on or off: off, taps do nothing whatever
// their interactable flag says.
void SetEnabled(const Buttons& list, bool on);
void SetText(const std::vector<engine::Handle<engine::Text>>& list, int i, const std::string& s);

// A scene element whose tap opens `panel` by its gameID, whether or not the
// task has been given.
void OpenPanelOnTap(::ElementContent* opener, BaseGamePanel& panel, const char* what);

// Local positions of the objects now (a missing one keeps zero).
std::vector<engine::Vec3> LocalPositions(const Nodes& list);
void PutAt(const Nodes& list, const std::vector<engine::Vec3>& local);

}  // namespace bjstadium
