/*
 * Reads program and exercise texts from disk and saves them by writing a temporary file beside the
 * target and renaming it into place. Both loaders go through ReadProgramText, which gives back
 * either the text or a finished message, and then call the parsers; SaveProgramFile formats the
 * words and leaves the writing to SaveProgramText. Nothing is kept between calls. A system error
 * travels as an errno value, copied before a clean-up call can overwrite it, until SystemReason
 * puts it into words.
 */
#include "computer/model/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "computer/model/scan.h"

namespace computer {

// The system's own words for the rare rest.
std::string SystemReason(int err, const kit::Catalogue& texts) {
  switch (err) {
    case ENOENT: return texts.Tr("soubor nebo složka neexistuje");
    case EACCES:
    case EPERM: return texts.Tr("přístup odepřen");
    case EFBIG: return texts.Tr("soubor je příliš velký");
    case ENAMETOOLONG: return texts.Tr("název souboru je příliš dlouhý");
    case ENOSPC: return texts.Tr("na disku není místo");
    case EDQUOT: return texts.Tr("překročena kvóta disku");
    case EROFS: return texts.Tr("systém souborů je jen pro čtení");
    case EISDIR: return texts.Tr("je to složka");
    case ENOTDIR: return texts.Tr("cesta vede přes něco, co není složka");
    case ELOOP: return texts.Tr("příliš mnoho symbolických odkazů");
    case EIO: return texts.Tr("chyba vstupu/výstupu");
    default: return std::strerror(err);
  }
}

namespace {

// Messages name a file escaped, so that two names never print the same.
std::string CannotRead(const std::string& path, int err, const kit::Catalogue& texts) {
  return texts.Tr("%1: nelze přečíst: %2", {scan::Escape(path), SystemReason(err, texts)});
}
std::string CannotSave(const std::string& path, int err, const kit::Catalogue& texts) {
  return texts.Tr("%1: nelze uložit: %2", {scan::Escape(path), SystemReason(err, texts)});
}

// "." + base + suffix, with base cut short where the whole would be longer than the folder
// takes a name, and cut between characters, never inside one.
std::string TemporaryName(const std::string& folder, const std::string& base, const std::string& suffix) {
  // pathconf gives no positive limit when it fails or the folder sets none; NAME_MAX stands in
  // then.
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t most = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  std::size_t keep = base.size();
  if (1 + keep + suffix.size() > most) {
    // The 1 is the leading dot. With a limit of 255 and the suffix ".saving-1234-0" (14 bytes),
    // 240 bytes of the base stay. The loop below then steps back while the first byte cut off is a
    // UTF-8 continuation byte (10xxxxxx).
    keep = most > suffix.size() + 1 ? most - suffix.size() - 1 : 0;
    while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  }
  return "." + base.substr(0, keep) + suffix;
}

}  // namespace

TextRead ReadProgramText(const std::string& path, const kit::Catalogue& texts) {
  // Non-blocking, so a FIFO named as a program cannot hang the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {std::nullopt, CannotRead(path, errno, texts)};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // close may set errno itself, so the reason is copied first.
    const int err = errno;
    ::close(fd);
    return {std::nullopt, CannotRead(path, err, texts)};
  }
  // A folder opens for reading without an error, so it is turned away here along with pipes and
  // devices.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {std::nullopt, texts.Tr("%1: není obyčejný soubor", {scan::Escape(path)})};
  }
  // One byte more than allowed tells a file that is too long, whatever its size claims;
  // the size it claims only sets where to start.
  constexpr std::size_t kMost = kMaxProgramFileBytes + 1;
  // The one spare byte lets a file of the size it claims finish without growing the buffer: for
  // 100 bytes the buffer has 101, the first read brings 100 and the next returns 0.
  std::string text(std::min(kMost, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1), '\0');
  std::size_t got = 0;
  while (true) {
    if (got == text.size()) {
      // The buffer is full at one byte over the limit, which is enough to know the file is too
      // long; the rest is left unread.
      if (text.size() == kMost) break;
      text.resize(std::min(kMost, text.size() * 2));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    // A signal interrupted the read before it brought anything, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return {std::nullopt, CannotRead(path, err, texts)};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > kMaxProgramFileBytes) return {std::nullopt, TooLarge(scan::Escape(path), texts)};
  // Cuts off the zero bytes of the buffer that no read filled.
  text.resize(got);
  return {std::move(text), {}};
}

LoadResult LoadProgramFile(const std::string& path, const kit::Catalogue& texts) {
  const TextRead read = ReadProgramText(path, texts);
  // The message already names the file, so it goes on unchanged. Parse errors get the same escaped
  // name through the parser's file name argument.
  if (!read.text) return {std::nullopt, read.error, {}};
  return ParseProgram(*read.text, scan::Escape(path), {}, texts);
}

ExerciseResult LoadExerciseFile(const std::string& path, const kit::Catalogue& texts) {
  const TextRead read = ReadProgramText(path, texts);
  if (!read.text) return {std::nullopt, read.error, {}};
  return ParseExercise(*read.text, scan::Escape(path), texts);
}

bool SaveProgramText(const std::string& path, std::string_view text, std::string* error, const kit::Catalogue& texts) {
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // Checked before the disk is touched, so a refused text leaves no temporary file behind.
  if (text.size() > kMaxProgramFileBytes)
    return fail(texts.Tr("%1: nelze uložit: text by byl větší než 64 KiB a znovu by se nenačetl", {scan::Escape(path)}));
  // Save where a link points, beside the file it names, and keep that file's mode.
  std::string target = path;
  // Stays empty when the file is new; its permissions are then 0666 less the process's umask.
  std::optional<mode_t> mode;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return fail(texts.Tr("%1: není obyčejný soubor", {scan::Escape(path)}));
    // realpath allocates the resolved path with malloc, hence free.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
    mode = st.st_mode & 07777;
  } else if (errno == ENOENT && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Saving over it would put a file where the link was, or one wherever it points.
    return fail(texts.Tr("%1: nelze uložit: symbolický odkaz nevede k žádnému souboru", {scan::Escape(path)}));
  }
  const std::size_t slash = target.rfind('/');
  // "dir/a" gives "dir", "/a" gives "/" and plain "a" gives ".", so the temporary file is always
  // made in the target's own folder.
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder + "/" + TemporaryName(folder, base, ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    // O_EXCL makes open fail on a name already taken instead of writing into that file. Only that
    // failure moves on to the next number; another error ends the loop with errno still telling
    // why.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(CannotSave(path, errno, texts));

  int err = 0;
  std::size_t done = 0;
  while (err == 0 && done < text.size()) {
    // write may take only part of the text; the next round goes on from `done`.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    else done += static_cast<std::size_t>(n);
  }
  // Set on the open file because the umask trims the mode given to open, but not the one given to
  // fchmod.
  if (err == 0 && mode && ::fchmod(fd, *mode) != 0) err = errno;
  // The contents must be on disk before the rename, or a crash could leave the old name on a file
  // that is not fully written.
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // The descriptor is closed whatever happened before, but an earlier error stays the one
  // reported.
  if (::close(fd) != 0 && err == 0) err = errno;
  // Renaming within one file system swaps the name in a single step, so a reader finds either the
  // old file or the new one.
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return fail(CannotSave(path, err, texts));
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // The outcome of syncing the folder does not count: the new file already stands under its name.
  return true;
}

bool SaveProgramFile(const std::string& path, const Memory& words, std::string* error, std::string_view header,
                     const kit::Catalogue& texts) {
  // The header counts towards the size limit as well, since the check sees the joined text.
  return SaveProgramText(path, std::string(header) + FormatProgram(words, texts), error, texts);
}

}  // namespace computer
