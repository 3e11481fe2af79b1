// Starting a sibling program of the suite by its bare name, as a process of its own.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/platform.h"

namespace kit {

// The executable a bare program name stands for: the launcher's own directory first,
// then the absolute directories of `path` (a PATH value). Never the current directory,
// and nothing for a name that is not bare. Empty when nothing is found.
std::string ResolveSibling(std::string_view name, std::string_view ownDir, std::string_view path);

// Starts the named sibling as a process of its own with `arguments` and returns at once;
// the start goes on in the background. `input`, where it is not -1, becomes the
// sibling's standard input and is closed here in any case. A start that fails changes
// nothing. The result, which callers may drop, is also given to `told` (where set) on
// the thread that settled it, which need not be the caller's.
std::future<LaunchResult> LaunchSibling(std::string_view name, std::vector<std::string> arguments = {}, int input = -1,
                                        std::function<void(LaunchResult)> told = {});

}  // namespace kit
