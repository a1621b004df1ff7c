/*
 * Gives the box's calls empty bodies, so they change no state.
 */
#include "level/RecommendBox.h"

void RecommendBox::Init() {}

void RecommendBox::ReciveSpecialItem(int, int) {}

void RecommendBox::AdvCallBack(bool) {}
