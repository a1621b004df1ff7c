#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// qorvadine-chatexcel: loads a city scene headless, as the game does, and
// runs the chat-line export of every InitChatExcel in it into
// <data folder>/4_Chat/Excel/<scene>.xlsx.
struct ChatExcelOptions {
    std::string scene;                 // a scene file, or a scene name of the content
    std::filesystem::path dataDir;     // where 4_Chat/Excel/ goes
    std::filesystem::path contentDir;  // optional: the content the scene's templates come from
};

// False, with a message on `err`, on a bad command line.
bool ParseChatExcelArgs(const std::vector<std::string>& args, ChatExcelOptions& out,
                        std::ostream& err);

// The process exit status: 0 when every export was written, 1 when one
// failed or the scene has none, 2 when the scene or content cannot be read.
int RunChatExcelExport(const ChatExcelOptions& options, std::ostream& out, std::ostream& err);
