/*
 * Builds the links that say which switches of a launched sibling follow which lit pieces of the
 * parent window. A probe captures a piece's id, not its level, and reads the circuit handed to it
 * on each call, so a link keeps up with later changes as long as the ids stay valid. The link
 * makers return plain values; NumberParts works on links already stored in a layout.
 */
#include "kit/core/link.h"

#include <algorithm>

#include "kit/core/circuit.h"
#include "kit/core/layout.h"

namespace kit {

Probe LitProbe(int piece) {
  return [piece](const Circuit& c) { return c.IsLit(piece); };
}

Probe DarkProbe(int piece) {
  return [piece](const Circuit& c) { return !c.IsLit(piece); };
}

Probe ConstantProbe(bool level) {
  return [level](const Circuit&) { return level; };
}

Link NandGateLink(std::string part, const std::vector<int>& inputPieces, const std::vector<bool>& inverted) {
  CheckLayout(inputPieces.size() == 2 || inputPieces.size() == 3, "a NAND gate of other than two or three inputs");
  Link link;
  link.part = std::move(part);
  if (inputPieces.size() == 3) link.options = {"--inputs", "3"};
  for (std::size_t i = 0; i < inputPieces.size(); ++i) {
    // `inverted` may be shorter than the inputs, and missing entries count as false: with three
    // pieces and {false, true}, only B gets the inverse probe.
    const bool ring = i < inverted.size() && inverted[i];
    link.inputs.push_back({std::string(1, static_cast<char>('A' + i)),
                           ring ? DarkProbe(inputPieces[i]) : LitProbe(inputPieces[i])});
  }
  return link;
}

Link AndGateLink(std::string part, const std::vector<int>& inputPieces) {
  Link link;
  link.part = std::move(part);
  for (std::size_t i = 0; i < inputPieces.size(); ++i)
    link.inputs.push_back({"vstup " + std::to_string(i + 1), LitProbe(inputPieces[i])});
  return link;
}

Link WordLink(std::string part, const std::vector<int>& inputPieces) {
  Link link;
  link.part = std::move(part);
  const int bits = static_cast<int>(inputPieces.size());
  for (int i = 0; i < bits; ++i)
    link.inputs.push_back({InputName(i, bits), LitProbe(inputPieces[static_cast<std::size_t>(i)])});
  return link;
}

// Call this after the links are set. Parts named by an earlier call are passed over, and numbering
// starts from 1 again for those still unnamed.
void NumberParts(WindowLayout& layout, const std::string& program, const std::string& word) {
  std::vector<int> pictures;
  for (int id = 0; id < layout.size(); ++id) {
    const Component& c = layout[id];
    // The first link alone decides whether a picture is numbered, but all its links then receive
    // the same part name.
    if (c.launches == program && !c.links.empty() && c.links.front().part.empty()) pictures.push_back(id);
  }
  std::stable_sort(pictures.begin(), pictures.end(), [&layout](int a, int b) {
    const Box& x = layout[a].box;
    const Box& y = layout[b].box;
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  for (std::size_t n = 0; n < pictures.size(); ++n)
    for (Link& link : layout.components[static_cast<std::size_t>(pictures[n])].links)
      link.part = word + " " + std::to_string(n + 1);
}

}  // namespace kit
