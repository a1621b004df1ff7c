#pragma once

class TouchInputController;

// What a press on a locking area switches off in the scene's touch input,
// until every finger is up: the whole touch (area), or only the chosen parts.
struct InputLocks {
    bool area = true;
    bool click = false;
    bool drag = false;
    bool pinch = false;
};

// A null controller (no scene camera) is ignored.
void ApplyInputLocks(TouchInputController* in, const InputLocks& locks);
