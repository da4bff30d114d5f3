#pragma once

class TSplashScreen;

// The start-up splash: put up by the program entry before any other window exists, painted at
// once although no event loop runs yet, and removed by the program entry when the main window
// says its start-up wait has ended.

// The start-up splash, or nullptr. This unit owns it.
TSplashScreen* StartupSplash();

// Creates, shows and paints a new start-up splash, replacing (and freeing) any present one.
void ShowSplash();
// Hides and frees the start-up splash; does nothing when there is none.
void HideSplash();
// Makes the start-up splash paint itself now, without an event loop.
void UpdateSplash();
