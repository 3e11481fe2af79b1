// What the pieces of a picture mean, and the colours each palette gives them. The layouts
// say what a piece stands for (a wire at 0 or 1, a wire nothing drives, a piece in its own
// colour); the palette alone decides how that looks, so the ordinary 100 % picture never
// changes while the colour-safe and print pictures follow from the same description.
#pragma once

#include <cstdint>

namespace kit {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlue = 0x0000FF;
// The standard scheme's active and inactive border colour.
inline constexpr Rgb kBorderGrey = 0xD4D0C8;

// The ordinary palette's wires: green for 0, red for 1, blue where no gate drives it (a
// three-state output while it is off).
inline constexpr Rgb kIdleGreen = 0x008000;
inline constexpr Rgb kLitRed = 0xFF0000;
inline constexpr Rgb kFloating = 0x2060FF;

// Orange for 0 and blue for 1: they stay far apart for the common colour-vision
// deficiencies (red/green blindness of either kind and blue/yellow blindness).
inline constexpr Rgb kSafeIdle = 0xEE7700;
inline constexpr Rgb kSafeLit = 0x0044CC;
// A floating wire is grey beside them: it carries neither.
inline constexpr Rgb kSafeFloating = 0x7A7A7A;

// For a monochrome printer: a 1 thick black over a 0 thin grey, a floating wire paler
// still, and white where the window is grey.
inline constexpr Rgb kPrintIdle = 0x999999;
inline constexpr Rgb kPrintLit = 0x000000;
inline constexpr Rgb kPrintFloating = 0xCCCCCC;

// A wire whose level the quiz hides: neither 0 nor 1 nor floating in any palette.
inline constexpr Rgb kNeutralGrey = 0x606060;
// The student's predictions while the answer is hidden.
inline constexpr Rgb kPredictionPurple = 0x7000A0;
// A wrong prediction's cross.
inline constexpr Rgb kWrongRed = 0xC00000;

// Print is never a window's palette: pictures saved for paper take it, black on white.
enum class Palette : std::uint8_t { RedGreen, ColourSafe, Print };

enum class Meaning : std::uint8_t {
  Ink,         // its own colour in every palette: strokes, frames, marks of state
  Idle,        // a wire at 0
  Lit,         // a wire at 1
  Floating,    // a wire that nothing drives
  Veiled,      // a wire whose level the quiz hides
  Background,  // the window behind the circuit
  Prediction,  // what the student predicted, while the answer is hidden
  Right,       // a prediction's mark once checked
  Wrong,
};
// The last of them: a stored meaning past it is none.
inline constexpr Meaning kLastMeaning = Meaning::Wrong;

// The colour a meaning takes in a palette; `own` is an ink's own colour and the window's
// designed background.
Rgb Colour(Palette palette, Meaning meaning, Rgb own = kBlack);

}  // namespace kit
