/*
 * Passes the symbol drawings of each subsystem listed below to the kit, before main parses the
 * command line.
 */
#include "assets/suite_art.h"

#include "adders/adder_art.h"
#include "computer/computer_art.h"
#include "control/control_art.h"
#include "counter/counter_art.h"
#include "decoders/decoder_art.h"
#include "gates/gate_art.h"
#include "kit/core/symbol_art.h"
#include "registers/register_art.h"

namespace assets {

void RegisterSuiteArt() {
  // A local static is initialized once, even if threads race, so later calls skip the loop.
  static const bool registered = [] {
    for (const auto art : {gates::Art(), adders::Art(), counter::Art(), registers::Art(), decoders::Art(),
                           control::Art(), computer::Art()})
      kit::RegisterSymbolArt(art);
    return true;
  }();
  (void)registered;
}

}  // namespace assets
