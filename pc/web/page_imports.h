#pragma once
// What the page gives the web front end: functions of pc/web/page_imports.js,
// each handing on to the page's host object (pc/web/web_host.js). The ones
// marked "waits" suspend the program (Asyncify) and give the browser back
// its thread until they return.
#include <cstdint>

#include "pc/web/page_key.h"

namespace pc::web {

// Why a wait ended.
inline constexpr int kWokeAtDeadline = 0;
inline constexpr int kWokeForKey = 1;
inline constexpr int kWokeForEnd = 2;  // the page asks the program to end

// The cursor's look as page_show gives it.
inline constexpr int kCursorHidden = 0;
inline constexpr int kCursorNormal = 1;
inline constexpr int kCursorBlock = 2;

// (The page takes these values, and the layouts of what page_show and
// page_next_key hand it, from web/make_page_constants.cpp.)

}  // namespace pc::web

extern "C" {
// Waits: until `milliseconds` have passed (a negative value: no deadline),
// a key is there (when wakeOnKey), or the page asks for the end.
int page_sleep(double milliseconds, int wakeOnKey);
// Takes the next key the page holds; 0 when there is none.
int page_next_key(pc::web::PageKey* key);
// The screen: the 4000 bytes of cells, the indexes of the cells that changed
// since the last call (all of them the first time), and the cursor.
void page_show(const std::uint8_t* cells, const std::uint16_t* changed, int changedCount, int cursorRow,
               int cursorColumn, int cursorLook);
// The speaker from now on: a tone of this frequency, or silence (0).
void page_speaker(double hz);
// Seconds since the page's midnight, now.
double page_time_of_day();
// The page's local date today, in days since 1 January 1970.
int page_local_day();
// The folder of the learner's files, which the page keeps in its storage.
void page_learner_folder(char* path, int size);
// Waits: the name of the program to run next (lower case), written into
// `name`. The first call also waits until the learner's files are ready.
void page_next_program(char* name, int size);
// Waits: the learner's folder holds the course (filled or topped up from the
// shipped one); the page keeps it in one step before the program starts.
void page_course_ready();
void page_program_started(const char* name);
// The program has ended (not by the page's own request): its exit code and
// what it left for the console, in UTF-8.
void page_program_ended(int exitCode, const char* message);
}
