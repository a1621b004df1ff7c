#pragma once

#include <string>

// The server endpoints handed out by the version check. Every address here
// was checked on arrival: https, or http to this device; anything else was
// refused and left empty.
class AdressMsg {
public:
    std::string updateSourceURL;    // base address of downloadable content
    std::string findPlayerDataURL;  // cloud-save download
    std::string snedPlayerDataURL;  // save upload
    std::string maidianPointURL;    // analytics; stored, analytics go through the SDK
    std::string CDKURL;             // gift codes
    std::string apkDownLoadMsg;     // application download, handed to the SDK's update calls
};
