// Register B: the latch alone, its plain outputs Q1..Q4 holding the stored word.
#pragma once

#include "registers/register_window.h"

namespace registers {

class RegisterBWindow : public RegisterWindow {
 public:
  static const kit::WindowLayout& Layout();

  RegisterBWindow();

 private:
  void Pass() override;
};

}  // namespace registers
