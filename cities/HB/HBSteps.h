#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "level/LevelSteps.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class LevelSceneMananger_HB;

// Steps Hebei's tasks and panels share.
namespace hbsteps {

using levelsteps::OpenPanel;
using levelsteps::SouvenirTaken;
// The level as Hebei's, the keeper of the record; null (logged) otherwise.
LevelSceneMananger_HB* Record();
// Whether each image of the list takes taps.
void SetTakesTaps(const std::vector<engine::Handle<engine::Image>>& images, bool on);

// `node` stands where `place` stands in their parent (UI parts by their
// anchored position).
void PlaceAt(engine::Node* node, const engine::Node* place);

}  // namespace hbsteps
