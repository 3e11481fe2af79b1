// Qt's accessibility for a circuit window, built from what the core says a person meets
// (kit/core/access.h): the window named after its title, its buttons, its read-outs and
// its launching pictures, each with the role, texts and actions the core gives it.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/access.h"

namespace kit {

class CircuitWindow;
class Catalogue;
class WindowLayout;

// Registers the suite's accessibility factory once; needs a QApplication.
void InstallAccessibility();

// A key as Qt words it for a person on this platform.
std::string NativeKey(std::string_view portable);

// The window's name as the core words it.
QString AccessibleWindowName(const WindowLayout& layout, const Catalogue& texts);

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
