// How a launched window follows the part of its parent that it was opened from. A
// launching picture's layout entry carries, beside the sibling's name, a Link: which of
// the sibling's switches follow which levels of the parent's picture, and, where the part
// stores state, the settings that bring the sibling to that state from any state. The
// kit alone starts the sibling and keeps it in step (kit/follow.h); no window writes
// link code of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {

class Circuit;
class WindowLayout;

// A level of the parent's picture, read from its state as it stands.
using Probe = std::function<bool(const Circuit&)>;
// The shown flag of a lit piece; its inverse; a level that never changes.
Probe LitProbe(int piece);
Probe DarkProbe(int piece);
Probe ConstantProbe(bool level);

// One setting of a child's switch: its name (the name of the switch's input) and the
// parent's level it takes.
struct Follow {
  std::string input;
  Probe level;
};

struct Link {
  // What the child's title calls the part ("hradlo 7", "bit 2"); empty for a picture that
  // stands for the whole sibling.
  std::string part;
  // The child's own options, given before its settings ("--inputs 3").
  std::vector<std::string> options;
  // Where the part stores state: settings that bring the child there from any state, in
  // order (clear it, write the word, clock it), applied before the inputs.
  std::vector<Follow> restore;
  // The child's switches that follow the part's inputs, in the order they are sent.
  std::vector<Follow> inputs;
  // On a picture with several links (one per bit of a block), a click takes the link
  // whose anchor lies nearest; layout coordinates.
  int anchorX = 0;
  int anchorY = 0;
};

// The link of a NAND gate: `strokegate` with one input per piece ("A", "B", "C"), each
// following that piece's level (the same piece twice for a gate whose inputs are joined).
// `inverted` lists the inputs that enter through a ring. Three inputs open the
// three-input gate.
Link NandGateLink(std::string part, const std::vector<int>& inputPieces, const std::vector<bool>& inverted = {});
// The link of an AND gate: `quadgate` or `trigate` by the number of inputs, input i
// ("vstup 1" onwards) following piece i.
Link AndGateLink(std::string part, const std::vector<int>& inputPieces);

// The link of a block that takes a word: input i (from 0, the most significant) named as
// the decoders name their switches ("vstup 1" … "vstup 4 (LSB)"), following piece i.
Link WordLink(std::string part, const std::vector<int>& inputPieces);

// Numbers the parts of every linked picture that opens `program` and has no part yet in
// reading order (top to bottom, then left to right): `word` and the number from 1
// ("hradlo 1"), for pictures whose parts the window shows no number or name for.
void NumberParts(WindowLayout& layout, const std::string& program, const std::string& word);

}  // namespace kit
