/*
 * Marks the finished slots first, then loads the seeded scene.
 */
#include "tests/cities/YN/YNSceneFixture.h"

namespace ynscene {

void YNSceneTest::Visit(std::initializer_list<int> finished, uint64_t seed) {
    Finished(finished);
    LoadShipped(seed);
}

}  // namespace ynscene
