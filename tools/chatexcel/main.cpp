/*
 * Passes the arguments after the program name to the export; a bad command line exits with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/chatexcel/ChatExcelExport.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ChatExcelOptions options;
    if (!ParseChatExcelArgs(args, options, std::cerr)) return 2;
    return RunChatExcelExport(options, std::cout, std::cerr);
}
