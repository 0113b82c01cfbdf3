// The editor's window built plainly, for the start-up comparison.
#pragma once

// Shows the editor's controls and fonts, made with Qt's classes alone, and
// runs the event loop.
int PlainControls(int argc, char** argv);
