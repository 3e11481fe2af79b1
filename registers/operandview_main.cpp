/*
 * Hands the program runner a factory that builds register B's window.
 */
#include "kit/program.h"
#include "registers/register_b_window.h"

int main(int argc, char** argv) {
  return kit::RunProgram(argc, argv, [] { return std::make_unique<registers::RegisterBWindow>(); });
}
