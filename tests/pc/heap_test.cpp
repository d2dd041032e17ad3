// The program's heap: room is taken only when the largest free block holds
// it whole, an exact fit included, and given back no further than its size.
#include "pc/heap.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/screen_test.h"

namespace {

struct HeapCase {
  const char* name;
  std::size_t heapBytes;
  std::vector<std::size_t> takes;  // in order
  std::vector<bool> taken;         // what each take answers
  std::size_t left;                // MaxAvail afterwards
};

class Heap : public test_support::ScreenTest {
 protected:
  void UseHeap(std::size_t bytes) {
    pc::MachineSettings settings = DefaultSettings();
    settings.heapBytes = bytes;
    UseMachine(settings);
  }
};

TEST_F(Heap, TakesRoomOnlyWhenTheFreeBlockHoldsIt) {
  const HeapCase cases[] = {
      {"exact fit", 100, {100}, {true}, 0},
      {"one byte short", 99, {100}, {false}, 99},
      {"one byte to spare", 101, {100}, {true}, 1},
      {"the last of it, exactly", 300, {100, 100, 100}, {true, true, true}, 0},
      {"the last of it, one byte short", 299, {100, 100, 100}, {true, true, false}, 99},
      {"a refusal takes nothing, a smaller take still fits", 150, {100, 100, 50}, {true, false, true}, 0},
      {"nothing from an empty heap", 0, {0, 1}, {true, false}, 0},
  };
  for (const HeapCase& c : cases) {
    UseHeap(c.heapBytes);
    ASSERT_EQ(pc::MaxAvail(), c.heapBytes) << c.name;
    for (std::size_t i = 0; i < c.takes.size(); ++i) {
      EXPECT_EQ(pc::TakeHeap(c.takes[i]), c.taken[i]) << c.name << ", take " << i + 1;
    }
    EXPECT_EQ(pc::MaxAvail(), c.left) << c.name;
  }
}

TEST_F(Heap, RoomGivenBackIsFreeAgainUpToTheHeapsSize) {
  UseHeap(1000);
  ASSERT_TRUE(pc::TakeHeap(600));
  ASSERT_FALSE(pc::TakeHeap(600));
  pc::ReturnHeap(600);
  EXPECT_EQ(pc::MaxAvail(), 1000u);
  EXPECT_TRUE(pc::TakeHeap(600)) << "the room given back is taken again";
  pc::ReturnHeap(5000);
  EXPECT_EQ(pc::MaxAvail(), 1000u) << "never more than the heap";
}

}  // namespace
