#pragma once

#include <string>

// The update state of the version check's reply: whether this client may
// enter, and whether an update is forced or offered. The server decides from
// the version name sent; the client compares nothing itself.
class UpdateMsg {
public:
    bool isCanEnterGame = false;
    std::string isCanEnterGameMsg;  // the reason shown when entry is refused
    bool isMustUpdate = false;
    bool isHaveUpdate = false;
    std::string updateMsg;  // the text of the update box
};
