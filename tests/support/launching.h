// A launching picture for the tests' own layouts: a black block that opens `program`,
// heard as `accessible` where that is given.
#pragma once

#include <string>
#include <utility>

#include "kit/core/layout.h"

namespace testsupport {

inline kit::Component Launching(std::string name, kit::Box box, std::string program, std::string accessible = {}) {
  kit::Component c = kit::SolidPicture(std::move(name), box, kit::kBlack, box.width, box.height);
  c.launches = std::move(program);
  c.accessibleName = std::move(accessible);
  return c;
}

}  // namespace testsupport
