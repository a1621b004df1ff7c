/*
 * Writes a log line per call; FlashFontData shows up as InitUI, which it calls.
 */
#include "hall/DailySignInIcon.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void DailySignInIcon::Init() {
    engine::Log::Info("DailySignInIcon: Init");
}

void DailySignInIcon::InitUI() {
    engine::Log::Info("DailySignInIcon: InitUI");
}

QV_COMPONENT(DailySignInIcon);
