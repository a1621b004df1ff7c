/*
 * Keeps one process-wide screen size; SetSize ignores a zero or negative dimension, so Aspect
 * never divides by zero.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {
int gWidth = 720;
int gHeight = 1280;
}  // namespace

int Screen::Width() {
    return gWidth;
}
int Screen::Height() {
    return gHeight;
}
void Screen::SetSize(int width, int height) {
    if (width > 0) gWidth = width;
    if (height > 0) gHeight = height;
}

}  // namespace engine
