#include "kit/core/palette.h"

namespace kit {

namespace {
struct Inks {
  Rgb idle, lit, floating, veiled, prediction, wrong;
  bool whiteBackground;
};
// By palette, in the order of its enumerators. The veiled wire is grey beside red, green
// and blue, and black beside the safe palette's grey and the print greys.
constexpr Inks kInks[] = {
    {kIdleGreen, kLitRed, kFloating, kNeutralGrey, kPredictionPurple, kWrongRed, false},
    {kSafeIdle, kSafeLit, kSafeFloating, kBlack, kPredictionPurple, kWrongRed, false},
    {kPrintIdle, kPrintLit, kPrintFloating, kBlack, kBlack, kBlack, true},
};
const Inks& InksOf(Palette palette) { return kInks[static_cast<int>(palette)]; }
}  // namespace

Rgb Colour(Palette palette, Meaning meaning, Rgb own) {
  const Inks& inks = InksOf(palette);
  switch (meaning) {
    case Meaning::Ink: return own;
    case Meaning::Idle: return inks.idle;
    case Meaning::Lit: return inks.lit;
    case Meaning::Floating: return inks.floating;
    case Meaning::Veiled: return inks.veiled;
    case Meaning::Background: return inks.whiteBackground ? kWhite : own;
    case Meaning::Prediction: return inks.prediction;
    case Meaning::Right: return kBlack;
    case Meaning::Wrong: return inks.wrong;
  }
  return own;
}

}  // namespace kit
