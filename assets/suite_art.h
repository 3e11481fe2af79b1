// Every drawing of the suite's symbols, for the view: the windows' layouts name their
// symbols, and these draw them.
#pragma once

namespace assets {

// Registers the drawings of every window's symbols (once; calling again does nothing).
void RegisterSuiteArt();

}  // namespace assets
