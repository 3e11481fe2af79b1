// What assistive technology sees of a circuit window: the window named after its title,
// its switches as checkable buttons named after their inputs, its read-outs as labels
// whose text is their caption (or, for what only the picture shows, the layout's words
// for it), and every launching picture as a button that opens it.
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace kit {

class CircuitWindow;
struct Component;
class Catalogue;
class WindowLayout;

// Registers the suite's accessibility factory once; needs a QApplication.
void InstallAccessibility();

// The window's name: its accessible name from the layout, or its title.
QString AccessibleWindowName(const WindowLayout& layout, const Catalogue& texts);
// What a picture that opens `program` is called, as the suite's program registry says;
// empty for a program it does not know.
using ShowsLookup = std::string_view (*)(std::string_view program);
void SetShowsLookup(ShowsLookup lookup);
// A launching picture's name: its own from the layout, else what it opens as the
// registry calls it ("dekodér 3 na 8"), else the bare program name.
QString AccessibleLaunchName(const Component& picture, const Catalogue& texts);
// A read-out is a label the layout names, whose text is its caption, or a named lamp (a
// wire's lit piece that launches nothing), whose text is "1" while it is lit, else "0".
bool IsReadout(const Component& component);

// Tells assistive technology, if it has met the window, of every read-out whose text a
// pass changed (`changed`: the components it changed).
void NotifyChanges(const CircuitWindow& window, const std::vector<int>& changed);
// The quiz hid or showed the answer, or a prediction changed: tells of the read-outs
// `changed` and of the tally, and that the window's children may differ.
void NotifyQuiz(const CircuitWindow& window, const std::vector<int>& changed);
// Hears every such change too, with the read-out's name and its text before and now: for
// tests, which have no accessibility bus to hear them on. Empty for none.
using ReadoutListener = std::function<void(const QString& name, const QString& before, const QString& now)>;
void SetReadoutListener(ReadoutListener listener);
// Tells assistive technology that the focused picture changed.
void NotifyPictureFocus(CircuitWindow& window, int component);

}  // namespace kit
