/*
 * Defines the variables through which the screen code shares its display settings, cursor shapes,
 * edit mode and last key. They are plain globals without locking, and each has a usable value
 * before any start-up detection runs. ResetToolkitState assigns the same values again, so a new
 * variable needs both an initialiser and a line there.
 */
#include "lexor/screen/toolkit_state.h"

#include "pc/screen_memory.h"

namespace lexor {
namespace {

// A usable port even before SetRetracePort, so that a retrace wait never
// polls a port that does not change.
constexpr std::uint16_t kStartRetracePort = pc::kColourCrtcBase + kStatusPortOffset;
constexpr CursorShape kStartNormalCursor = kFourteenLineNormal;
constexpr CursorShape kStartHiddenCursor = kHiddenShape;
constexpr CursorShape kStartBlockCursor = kBlockShape;
constexpr std::uint8_t kMiddleDot = 250;
constexpr TextAttr kStartLineColour = 15;

}  // namespace

std::uint16_t ScreenSegment = pc::kColourSegment;
bool ColourDisplay = true;
// While this is false, screen accesses go straight to memory without waiting for a retrace.
bool SnowCheck = false;
std::uint16_t RetracePort = kStartRetracePort;

CursorShape NormalCursor = kStartNormalCursor;
CursorShape HiddenCursor = kStartHiddenCursor;
CursorShape BlockCursor = kStartBlockCursor;
std::uint16_t CrtcIndexPort = pc::kColourCrtcBase;
std::uint16_t CrtcDataPort = pc::kColourCrtcBase + 1;

bool InsertMode = false;
std::uint8_t FieldFillChar = kMiddleDot;

TextAttr LineColour = kStartLineColour;

std::uint8_t LastChar = 0;
std::uint8_t LastScan = 0;

// This also overwrites display and cursor values found at start-up, so it has to run before they
// are detected.
void ResetToolkitState() {
  ScreenSegment = pc::kColourSegment;
  ColourDisplay = true;
  SnowCheck = false;
  RetracePort = kStartRetracePort;
  NormalCursor = kStartNormalCursor;
  HiddenCursor = kStartHiddenCursor;
  BlockCursor = kStartBlockCursor;
  CrtcIndexPort = pc::kColourCrtcBase;
  CrtcDataPort = pc::kColourCrtcBase + 1;
  InsertMode = false;
  FieldFillChar = kMiddleDot;
  LineColour = kStartLineColour;
  LastChar = 0;
  LastScan = 0;
}

}  // namespace lexor
