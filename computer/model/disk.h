// The computer's files on disk: reading a program or an exercise, and saving a program so
// that a failed save leaves the old file whole. POSIX; the rest of the model reads and
// writes only texts, so it builds where there is no file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "computer/model/exercise.h"
#include "computer/model/program_file.h"
#include "kit/core/text.h"

namespace computer {

// Why a call of the system failed (an errno), in the language of `texts`.
std::string SystemReason(int err, const kit::Catalogue& texts);

struct TextRead {
  std::optional<std::string> text;  // nullopt on error
  std::string error;                // "FILE: what", in the catalogue's language
};
// A file's bytes: a regular file of at most kMaxProgramFileBytes, with no wait on a pipe.
TextRead ReadProgramText(const std::string& path, const kit::Catalogue& texts = CzechTexts());
// Reads and parses a program file.
LoadResult LoadProgramFile(const std::string& path, const kit::Catalogue& texts = CzechTexts());
// Reads a file as LoadProgramFile does, and parses it as an exercise.
ExerciseResult LoadExerciseFile(const std::string& path, const kit::Catalogue& texts = CzechTexts());

// Writes `text` to a new file in the same folder and renames it over the old one, so a
// failed save leaves the old file whole; the old file's mode is kept. Through a symbolic
// link the file it points to is saved; a link to nothing is refused, and so is a text over
// kMaxProgramFileBytes, which would not load again. On failure, says why in *error.
bool SaveProgramText(const std::string& path, std::string_view text, std::string* error, const kit::Catalogue& texts);
// `header` (comment lines) and FormatProgram's text, saved as SaveProgramText saves.
bool SaveProgramFile(const std::string& path, const Memory& words, std::string* error, std::string_view header = {},
                     const kit::Catalogue& texts = CzechTexts());

}  // namespace computer
