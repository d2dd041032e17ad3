#include "pc/web/web_front_end.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "pc/host/speaker_synth.h"
#include "pc/web/page_imports.h"
#include "pc/web/page_keys.h"

namespace pc::web {
namespace {

// page_show hands the page the screen as kScreenBytes bytes and the changed
// cells as 16-bit indexes (HEAPU8, HEAPU16; the sizes from page_constants).
static_assert(sizeof(host::ScreenPicture::cells) == kScreenBytes);
static_assert(kScreenRows * kScreenColumns - 1 <= std::numeric_limits<std::uint16_t>::max());

constexpr double kMicrosecondsPerMillisecondF = static_cast<double>(kMicrosecondsPerMillisecond);

// The cursor's look as page_show takes it.
int CursorLookNumber(CursorLook look) {
  switch (look) {
    case CursorLook::Hidden: return kCursorHidden;
    case CursorLook::Normal: return kCursorNormal;
    case CursorLook::Block: return kCursorBlock;
  }
  return kCursorNormal;
}

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

WebFrontEnd::WebFrontEnd(std::set<std::string> programs) : programs_(std::move(programs)) {}

Microseconds WebFrontEnd::Now() { return clock_.Now(); }

Wake WebFrontEnd::SleepUntil(Microseconds deadline, bool wakeOnKey) {
  const double milliseconds =
      deadline == kForever ? -1.0 : static_cast<double>(std::max<Microseconds>(0, deadline - Now())) /
                                        kMicrosecondsPerMillisecondF;
  switch (page_sleep(milliseconds, wakeOnKey ? 1 : 0)) {
    case kWokeForKey: return {WakeReason::Key};
    case kWokeForEnd: return {WakeReason::EndRequested, kEndedByPage};
    default: return {WakeReason::Deadline};
  }
}

std::optional<TypedKey> WebFrontEnd::TakeKey() {
  PageKey key;
  // A character the PC lacks gives no key: the next one is taken instead.
  while (page_next_key(&key) != 0) {
    if (const std::optional<TypedKey> typed = DecodePageKey(key)) return typed;
    key = PageKey{};
  }
  return std::nullopt;
}

void WebFrontEnd::Show(const ScreenView& view) {
  const host::ScreenPicture picture = host::ScreenPicture::Of(view);
  const host::ScreenChanges changes = shown_.Show(picture);
  if (changes.Empty()) return;
  std::vector<std::uint16_t> changed;
  changed.reserve(changes.cells.size());
  for (const host::CellChange& cell : changes.cells) {
    changed.push_back(static_cast<std::uint16_t>(cell.row * kScreenColumns + cell.column));
  }
  page_show(picture.cells.data(), changed.data(), static_cast<int>(changed.size()), picture.cursorRow,
            picture.cursorColumn, CursorLookNumber(picture.cursor));
}

void WebFrontEnd::Speaker(std::uint32_t requestedHz, std::uint16_t divisor) {
  const double hz = requestedHz == 0 || divisor == 0 ? 0.0 : kTimerInputHz / divisor;
  page_speaker(hz > host::kHighestAudibleHz ? 0.0 : hz);
}

// Asked of the page each time: a page whose time of day stands still (a
// test's fixed time) gives the same time of day however long the program ran.
double WebFrontEnd::StartTimeOfDay() {
  return page_time_of_day() - static_cast<double>(Now()) / kMicrosecondsPerSecond;
}

// The day StartTimeOfDay's midnight began, asked of the page with it.
std::chrono::sys_days WebFrontEnd::StartDate() { return std::chrono::sys_days{std::chrono::days{page_local_day()}}; }

bool WebFrontEnd::ProgramExists(std::string_view name) { return programs_.contains(LowerCase(name)); }

}  // namespace pc::web
