// The read-outs' changes a screen reader would be told of, heard in the process: tests
// run with no accessibility bus.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "kit/view/accessibility.h"

namespace testsupport {

// While it lives, it keeps every change a read-out tells of.
class TextEvents {
 public:
  struct Change {
    QString name;  // of the read-out that told
    QString removed;
    QString inserted;
  };

  TextEvents() {
    kit::SetReadoutListener([this](const QString& name, const QString& before, const QString& now) {
      changes_.push_back({name, before, now});
    });
  }
  ~TextEvents() { kit::SetReadoutListener({}); }
  TextEvents(const TextEvents&) = delete;
  TextEvents& operator=(const TextEvents&) = delete;

  // The changes since the last Take, in the order told.
  std::vector<Change> Take() { return std::exchange(changes_, {}); }
  // The names of those that told, sorted.
  QStringList TakeNames() {
    QStringList names;
    for (const Change& c : Take()) names << c.name;
    names.sort();
    return names;
  }

 private:
  std::vector<Change> changes_;
};

}  // namespace testsupport
