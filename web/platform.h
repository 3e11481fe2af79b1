// The page's platform: windows of one page instead of processes, and each link a channel
// of the page, a queue of bytes the page carries from the parent to its following window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace web {

// A sibling a window asked for, for the page to open: its name, its arguments (its first
// state among them) and the channel it reads, -1 for none.
struct Started {
  std::string program;
  std::vector<std::string> arguments;
  int channel = -1;
  int start = -1;  // how the page tells how it went (TellStart)
};
// The starts since last asked, oldest first.
std::vector<Started> TakeStarts();
// Whether the page opened the sibling of start `start`: a window that failed says so.
void TellStart(int start, bool opened);
// What the parent sent on `channel` since last asked; nothing once the parent let go of it
// (the window is free then).
std::optional<std::string> TakeSent(int channel);
// The window reading `channel` went away: the parent's next look finds it gone.
void CloseChannel(int channel);

}  // namespace web
