/*
 * Builds recurring window pieces out of the layout's own parts. Each function adds components to
 * the WindowLayout it is given and keeps no state of its own. The switch and read-out helpers also
 * tie the component's name to a signal name, and AddSwitchRow only prepares a list of Controls for
 * AddSwitches.
 */
#include "kit/core/controls.h"

namespace kit {

std::vector<int> AddSwitches(WindowLayout& layout, const std::vector<Control>& switches, int firstTab, Font font,
                             Kind kind) {
  std::vector<int> ids;
  for (const Control& s : switches) {
    // Tab positions follow the list without gaps: with firstTab 5, three switches get 5, 6 and 7.
    const int tab = firstTab + static_cast<int>(ids.size());
    ids.push_back(layout.Add(kind == Kind::BitButton ? BitButton(s.name, s.box, s.caption, font, tab)
                                                     : PushButton(s.name, s.box, s.caption, font, tab)));
    layout.NameSwitch(s.name, s.signal);
    if (!s.note.empty()) layout.Describe(s.name, s.note);
  }
  return ids;
}

std::vector<int> AddSwitchRow(WindowLayout& layout, int count, int left, int top, int dx, int dy) {
  // No caption or note is given, so each switch starts with the caption "0" and gets no
  // description.
  std::vector<Control> row;
  for (int i = 0; i < count; ++i)
    row.push_back({"Button" + std::to_string(i + 1), InputName(i, count), {left + dx * i, top + dy * i, 17, 17}});
  return AddSwitches(layout, row);
}

int AddReadout(WindowLayout& layout, const Control& readout) {
  const int id = layout.Add(Label(readout.name, readout.box.left, readout.box.top, readout.caption, kBold16));
  layout.Name(readout.name, readout.signal);
  return id;
}

int AddNamedStub(WindowLayout& layout, const char* name, int labelLeft, int y, int x1, int x2, bool lit) {
  layout.Add(Label({}, labelLeft, y - 9, name, kBold16));
  return AddHWire(layout, y, x1, x2, lit);
}

namespace {
// A sample of a look: a quiz that hides the wires leaves the key as it is.
Component Sample(Box box, Meaning meaning) {
  Component c = SolidPicture({}, box, meaning, box.width, box.height);
  c.veil = Component::Veil::Keep;
  return c;
}
}  // namespace

void AddWireLegend(WindowLayout& layout, int left, int top, bool floating, bool transistors) {
  constexpr int kRun = 24, kLine = 18;
  // y is the row of the wire sample, and each text starts 6 above it, so the first text begins
  // exactly at `top`. With top 100 the samples lie at 106, 124 and, if `floating`, 142; the
  // transistor lines take the next steps of 18.
  int y = top + 6;
  layout.Add(Sample(HRun(y, left, left + kRun - 1, 3), Meaning::Lit));
  layout.Add(Label({}, left + kRun + 8, y - 6, "log. 1"));
  y += kLine;
  layout.Add(Sample(HRun(y, left, left + kRun - 1, 2), Meaning::Idle));
  layout.Add(Label({}, left + kRun + 8, y - 6, "log. 0"));
  if (floating) {
    y += kLine;
    layout.Add(Sample(HRun(y, left, left + kRun - 1, 3), Meaning::Floating));
    layout.Add(Label({}, left + kRun + 8, y - 6, "odpojeno (Z)"));
  }
  if (!transistors) return;
  y += kLine;
  layout.Add(Label({}, left, y - 6, "plný kanál tranzistoru: vede, přerušený: nevede"));
  y += kLine;
  layout.Add(Readable(Label({}, left, y - 6, "tranzistor P vede při 0 na hradle, N při 1")));
}

}  // namespace kit
