// Process start to first painted frame, and peak memory at that moment, of a program
// on the X server of $DISPLAY (run it on an Xvfb started with -br, black root).
//   startup_probe RUNS PROGRAM...   prints: program median_ms peak_kib width height
// A PROGRAM with spaces is a command line ("bare_window 640 480"); width and height are the
// window's size on the screen, in device pixels.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// One run: spawn, wait for a top-level window to map, then for a pixel inside it to be
// painted (anything but the black root).
bool RunOnce(xcb_connection_t* c, xcb_window_t root, const std::string& command, double* ms, long* kib, int* width,
             int* height) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at <= command.size();) {
    const std::size_t end = std::min(command.find(' ', at), command.size());
    if (end > at) words.push_back(command.substr(at, end - at));
    at = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int x = -1, y = -1;
  while (x < 0) {
    xcb_generic_event_t* e = xcb_wait_for_event(c);
    if (!e) return false;
    if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
      auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
      auto* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), nullptr);
      if (geo) {
        x = geo->x + 5;
        y = std::max(0, static_cast<int>(geo->y)) + 5;
        *width = geo->width;
        *height = geo->height;
        free(geo);
      }
    }
    free(e);
  }
  for (;;) {
    auto* img = xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u), nullptr);
    bool painted = false;
    if (img) {
      const uint8_t* d = xcb_get_image_data(img);
      painted = (d[0] | d[1] | d[2]) != 0;
      free(img);
    }
    if (painted) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  *ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  *kib = PeakKib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_flush(c);
  // Drop the unmap and destroy events of this run.
  while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_probe RUNS PROGRAM...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
  // Runs take turns across the programs, so a slow spell of the machine hits them alike.
  const int programs = argc - 2;
  std::vector<std::vector<double>> times(programs);
  std::vector<std::vector<long>> peaks(programs);
  std::vector<int> widths(programs), heights(programs);
  for (int r = 0; r < runs; ++r) {
    for (int i = 0; i < programs; ++i) {
      double ms = 0;
      long kib = 0;
      if (!RunOnce(c, root, argv[i + 2], &ms, &kib, &widths[i], &heights[i])) return 1;
      times[i].push_back(ms);
      peaks[i].push_back(kib);
    }
  }
  for (int i = 0; i < programs; ++i) {
    std::sort(times[i].begin(), times[i].end());
    std::sort(peaks[i].begin(), peaks[i].end());
    std::printf("%s %.1f %ld %d %d\n", argv[i + 2], times[i][times[i].size() / 2], peaks[i][peaks[i].size() / 2],
                widths[i], heights[i]);
  }
  xcb_disconnect(c);
  return 0;
}
