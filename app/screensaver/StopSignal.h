#pragma once
// SIGTERM and SIGINT ask the screensaver to end: the handler only sets a flag, which the loops read
// between frames and events, so the program always ends through its normal shutdown.

// Installs the handler for both signals.
void InstallStopSignals();
// True once either signal arrived.
bool IsStopRequested();
