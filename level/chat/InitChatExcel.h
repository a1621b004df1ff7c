#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"

// An authoring aid placed in a city scene: exports the listed elements'
// chat lines to a spreadsheet and takes screenshots, both under
// "4_Chat/" in the data folder. Takes no part in play.
class InitChatExcel : public engine::Behaviour {
public:
    static void Describe(engine::Fields<InitChatExcel>& f);

    // "4_Chat/Excel/<scene>.xlsx", replaced: one worksheet named after the
    // active scene, row i + 1 = the object's name and the line of entry i.
    // False, after a log line, when nothing or not everything was written.
    bool WriteInfoIntoExcel();
    // "4_Chat/Picture/<scene>_<local time>.png" of the whole screen.
    bool CutPic();

    std::vector<engine::Handle<ChatElement>> element;
};
