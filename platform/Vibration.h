#pragma once

// One short vibration of the phone. On a device it goes through the SDK
// bridge; on the desktop stand-in nothing shakes, so every call is counted
// instead, for tests and scripted runs to read.
namespace Vibration {

void Vibrate();
// Vibrations asked for since the start (or the last ResetCount).
int Count();
void ResetCount();

}  // namespace Vibration
