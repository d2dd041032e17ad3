#include "infopgs/infopgs.h"

#include "pc/keyboard.h"
#include "pc/screen_memory.h"

// Until the information pages is built: the program's name and a key to end.
int InfopgsMain(const std::vector<std::string>&) {
  constexpr std::string_view kName = "INFOPGS";
  auto& screen = pc::ScreenMemory();
  for (std::size_t i = 0; i < kName.size(); ++i) {
    screen[i * 2] = static_cast<std::uint8_t>(kName[i]);
    screen[i * 2 + 1] = 0x0F;
  }
  pc::ReadKey();
  return 0;
}
