#pragma once

#include <filesystem>

namespace qvtest {

// The source tree, for tests that read what the repository ships (content,
// scripts, fixtures). The build names it, so it does not depend on how the
// compiler spells this file's path.
std::filesystem::path RepoRoot();

}  // namespace qvtest
