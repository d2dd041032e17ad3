#include "lexor/shell/title_screen.h"

#include "lexor/panel/lesson_state.h"
#include "lexor/screen/display.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/dos.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {

constexpr TextAttr kTitleBoxAttr = 15;  // white on black
static_assert(sizeof(ScreenImage) == pc::kScreenBytes, "the title file holds the cells as they lie in screen memory");

// The title file is read as a DOS program reads a file of bytes: any I/O
// error stops the program at once.
void StopOnError(std::uint16_t error) {
  if (error != pc::dos::error::kNone) pc::dos::RunError(error);
}

void ReadTitleImage() {
  pc::dos::Handle file = 0;
  StopOnError(pc::dos::Open(kTitleFileName, pc::dos::OpenMode::Read, file));
  StopOnError(pc::dos::Seek(file, kTitleHeaderBytes));
  StopOnError(pc::dos::ReadExactly(file, BackgroundImage.cells.data(), sizeof(ScreenImage)));
  StopOnError(pc::dos::Close(file));
}

}  // namespace

const MessageText TitleText{
    " ",
    "         SPANISH LEXOR",
    "           Version 1.0",
    "  Spanish for English speakers",
    "Copyright (c) Ubo Language Disks.",
    "       All rights reserved.",
    " Learn the words and phrases and",
    " then take a test at two levels.",
    " ",
    "      Press a key to continue.",
    " ",
};

void ShowTitleScreen() {
  if (!ColourDisplay) {
    // Centred on both axes; the key wait comes later, after the loading.
    DrawMessageText(0, 0, kTitleBoxAttr, TitleText);
    return;
  }
  ReadTitleImage();
  BackgroundImage.width = pc::kScreenColumns;
  BackgroundImage.height = pc::kScreenRows;
  RestoreRect(1, 1, BackgroundImage);
}

}  // namespace lexor
