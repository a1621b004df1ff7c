#pragma once

// Steps of a city's tasks and panels on the running level manager; without a
// level each does nothing or answers no.
namespace levelsteps {

// The souvenir of `slot` has been taken (the saved flags; an unknown slot is
// logged and not taken).
bool SouvenirTaken(int slot);
// The level opens panel `gameID`, as a scene element's tap does (under its
// lock; nothing in delegation find mode).
void OpenPanel(int gameID);

}  // namespace levelsteps
