/*
 * Loads sounds and takes their rate and length from the bytes of the file, without decoding it. If
 * the Ogg file cannot be read, a small text file beside it may give both numbers, so that the clip
 * can be timed before its sound is there. Either way a clip has a rate and a frame count above 0,
 * or its constructor throws.
 */
#include "platform/audio/SoundClip.h"

#include <numeric>
#include <sstream>

#include "platform/resources/Resources.h"

namespace {

constexpr std::string_view kExtension = ".ogg";
constexpr std::string_view kLengthExtension = ".length";

// Byte offsets in an Ogg page, and in the Vorbis header that fills the first page.
constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kPageFlags = 5;
constexpr std::size_t kPageEndFrame = 6;
constexpr std::size_t kPageSegmentCount = 26;
constexpr std::size_t kPageSegments = 27;
constexpr char kLastPageFlag = 4;
constexpr std::string_view kVorbisMark = "\1vorbis";
constexpr std::size_t kVorbisHeader = 28;
constexpr std::size_t kVorbisSampleRate = 40;

int ReadInt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The lowest byte comes first in the file, so the loop starts from the last: 44 AC 00 00 in hex
  // gives 44100. The cast keeps bytes above 127 from turning negative. The caller makes sure that
  // four bytes are there.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return static_cast<int>(value);
}

bool IsWholeLastPage(std::string_view page) {
  if (page.size() < kPageSegments || !(page[kPageFlags] & kLastPageFlag)) return false;
  const std::string_view segments = page.substr(kPageSegments, static_cast<unsigned char>(page[kPageSegmentCount]));
  const auto addSegment = [](std::size_t size, unsigned char segment) { return size + segment; };
  // The header, the table of segment sizes and the segments must reach exactly to the end of the
  // file: sizes of 255 and 10 need 27 + 2 + 265 = 294 bytes. A file cut short, or a chance mark,
  // does not add up.
  return page.size() == std::accumulate(segments.begin(), segments.end(), kPageSegments + segments.size(), addSegment);
}

int CountFrames(std::string_view ogg) {
  // The mark may also turn up by chance inside the last page.
  for (auto page = ogg.rfind(kPageMark); page != ogg.npos && page > 0; page = ogg.rfind(kPageMark, page - 1)) {
    // The end position has 8 bytes, of which the lower 4 are read; that is enough for 13 hours at
    // 44100 Hz.
    if (IsWholeLastPage(ogg.substr(page))) return ReadInt(ogg, page + kPageEndFrame);
  }
  return 0;
}

}  // namespace

SoundClip::SoundClip(std::string name, std::string ogg) : ClipName(std::move(name)), Ogg(std::move(ogg)) {
  // The size is checked first, as `ReadInt` does not check its offset.
  if (Ogg.size() >= kVorbisSampleRate + sizeof Rate && Ogg.substr(kVorbisHeader, kVorbisMark.size()) == kVorbisMark) {
    Rate = ReadInt(Ogg, kVorbisSampleRate);
    Frames = CountFrames(Ogg);
  }
  if (Rate <= 0 || Frames <= 0) throw ContentError(Concat("the sound '", ClipName, "' is not a whole Ogg Vorbis file"));
}

SoundClip::SoundClip(std::string name, std::string awaitedFile, int frames, int rate)
    : ClipName(std::move(name)), AwaitedFile(std::move(awaitedFile)), Frames(frames), Rate(rate) {
  if (Rate <= 0 || Frames <= 0) throw ContentError(Concat("the sound '", ClipName, "' has no length"));
}

Asset<SoundClip> SoundClip::Load(std::string_view path) {
  const std::string name(path.substr(path.rfind('/') + 1));
  const std::string file = Concat(path, kExtension);
  if (auto ogg = Resources::ReadFile(file)) return std::make_shared<SoundClip>(name, std::move(*ogg));

  const std::optional<std::string> length = Resources::ReadFile(Concat(path, kLengthExtension));
  if (!length) return nullptr;
  int frames = 0;
  int rate = 0;
  // A number that is missing or unreadable ends up as 0, which the constructor refuses.
  std::istringstream(*length) >> frames >> rate;
  return std::make_shared<SoundClip>(name, file, frames, rate);
}

bool SoundClip::HasArrived() const {
  // Each call tries the file again until it has been read; an empty file counts as not there yet.
  if (Ogg.empty()) Ogg = Resources::ReadFile(AwaitedFile).value_or("");
  return !Ogg.empty();
}

std::vector<std::string> SoundClip::List(std::string_view folder) { return Resources::ListFiles(folder, kExtension); }
