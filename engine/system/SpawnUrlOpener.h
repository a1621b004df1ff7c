#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/system/UrlOpener.h"

namespace engine {

// Desktop opener: starts `program` (xdg-open, found on PATH) with the address
// as its single argument, directly and never through a shell, so nothing in
// the address is interpreted. Does not wait for the program; finished
// children are reaped at the next Open and on destruction.
class SpawnUrlOpener final : public UrlOpener {
public:
    explicit SpawnUrlOpener(std::string program = "xdg-open");
    ~SpawnUrlOpener() override;

    bool Open(const std::string& url) override;

private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine
