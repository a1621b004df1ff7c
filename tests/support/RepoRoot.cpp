/*
 * Turns the QV_SOURCE_DIR the build defines into a path.
 */
#include "tests/support/RepoRoot.h"

namespace qvtest {

std::filesystem::path RepoRoot() {
    return QV_SOURCE_DIR;
}

}  // namespace qvtest
