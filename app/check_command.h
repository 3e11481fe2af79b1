// `hradla check EXERCISE SOLUTION...`: judges students' program files (or folders of them)
// against an exercise with no display and no window: one line, JSON object or CSV row per
// solution, or one solution's run step by step.
#pragma once

#include <cstdio>

#include "kit/core/command_line.h"
#include "kit/core/text.h"

namespace app {

// The files the command line named, the exercise first. Writes the verdicts to `out` in
// the language of `texts` and complaints to `err`; returns 0 when every solution passed, 1
// when any did not, 2 when nothing could be checked or the verdicts could not be written.
int RunCheck(const kit::CheckStart& options, const kit::Catalogue& texts, std::FILE* out, std::FILE* err);

}  // namespace app
