/*
 * Runs the four-bit adder window as a program of its own.
 */
#include "adders/adder_window.h"
#include "kit/program.h"

int main(int argc, char** argv) {
  return kit::RunProgram(argc, argv, [] { return std::make_unique<adders::NibbleSumWindow>(); });
}
