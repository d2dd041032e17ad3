/*
 * Holds the text of three screens as constant arrays, one element per screen row, and hands them
 * out as spans without copying. InfopgsMain prints the elements in order with PrintLine, so the
 * row breaks are set here. The second screen joins two of the arrays with a closing line. Array
 * lengths are deduced, so a row can be added without changing a count, but it moves everything
 * below it down.
 */
#include "infopgs/pages.h"

namespace infopgs {
namespace {

// ShowPage puts an empty row before and after these 18 rows, so they take rows 2 to 19 and the
// prompt lands on row 21. Words are split by hand ("en-", "couraged"), so rewording one row can
// mean resetting the next.
constexpr std::string_view kUsage[] = {
    "This program was designed under the premise that a language is learned ",
    "faster if it is approached in short segments.  Therefore, there are only ",
    "20 items to each drill unit.  In addition, the first ten items rotate ",
    "position with the last ten items at each access (except for short stories) ",
    "to insure a more even impact of all the material in each unit.  The user ",
    "has control over content and level of difficulty through unit selection.  ",
    "Once a unit has been mastered, the student can immediately move on to new ",
    "material.  Each item is presented for matching by user input and scoring ",
    "is automatic.  However, input for matching is not required.  The student ",
    "can obtain correct translations by pressing enter and proceed through the ",
    "units until ready to match.  Early input for matching and scoring is en- ",
    "couraged and every correct match is rewarded with an encouraging statement ",
    "of praise.   Considering that there are more correct matches than those ",
    "presented a score of 15+ will be rewarded with one of three musical tunes.",
    "Although the program was first designed as a tool for teachers; serious ",
    "students can use it as a supplement & easily create units for their ",
    "particular level and needs.  It is recomended that the student run only ",
    "one drill unit at a sitting, run it 3 or 4 times and then take a break.  ",
};

// These 12 rows share a screen with the 6 of kNotice: with the empty rows and the closing line
// between them, the prompt comes on row 24 of 25. The escape \xA3 is a single byte and ends at the
// comma; a hex digit right after it would be read as part of the escape.
constexpr std::string_view kDisk[] = {
    "This disk lets you practice in both directions: English to Spanish, and ",
    "Spanish to English by entering R before a unit starts.  Set numbers above 5 ",
    "and file numbers above 100 are kept free for later disks.  The reward after ",
    "each correct match stays on the screen for a time set by your speed factor.  ",
    "The program set fits in one directory of a bootable disk and holds 40 units ",
    "of 20 translations.  Answers as right as the one shown are listed in ",
    "ACCEPT.LST and match too.  A plain \"you\" is usted, written or left out; ",
    "(informal) asks for t\xA3, (you all) for ustedes, (feminine) for the feminine.  ",
    "In a reversed run the hint may be left out.  The English has no contractions.  ",
    "Further Ubo Series disks of units for beginners and advanced students, and ",
    "the Ubo Dictionary Disk, a word list of several thousand entries for the same ",
    "programs, are sold separately.  The order form on the next page lists them.  ",
};

constexpr std::string_view kNotice[] = {
    "NOTICE: The programs and units on this disk are the work of Ubo Language ",
    "Disks.  You may make copies of this disk for your own use and for the ",
    "students of your own class, and you may give a copy to a friend, as long ",
    "as every copy holds all of the files unchanged and is given free of charge.  ",
    "Copies may not be sold, rented or included with other products without ",
    "the written consent of Ubo Language Disks.  Units you write are your own.  ",
};

// The 24 rows fill the screen down to the prompt on row 25, so one more would scroll the top away.
// InfopgsMain adds no empty row here; the first element supplies it. The unit ranges carry on from
// the 40 units that kDisk names: 41 to 80, then 81 to 120. The Teacher Set has its own price,
// $44.95 against $49.85 for its three disks bought singly, so a price change there is made by
// hand.
constexpr std::string_view kOrder[] = {
    "",
    "         Ubo Language Disks, Order Desk",
    "         Telephone (555) 555-0142",
    "         Post Office Box 0000, Anytown, XX 00000",
    "",
    "",
    "         Please rush the Ubo Series Disk to: ______________________________",
    "",
    "         __________________________________________________________________",
    "          apt        street            city              state        zip",
    "",
    "         Enclosed is payment for the following:",
    "",
    "         _____  Ubo Series Disk 2, Units 41 to 80 ............... $14.95",
    "",
    "         _____  Ubo Series Disk 3, Units 81 to 120 .............. $14.95",
    "",
    "         _____  Ubo Dictionary Disk, Spanish and English ........ $19.95",
    "",
    "         _____  Teacher Set, Disks 2 and 3 with the Dictionary .. $44.95",
    "",
    "         _____  Shipping and handling, each order ............... $ 3.00",
    "",
    "You can print the file ORDER for this form",
};

}  // namespace

// The span stays valid for the whole run, since the array and its literals have static storage.
std::span<const std::string_view> UsagePage() { return kUsage; }
std::span<const std::string_view> DiskPage() { return kDisk; }
std::span<const std::string_view> CopyingNotice() { return kNotice; }
std::span<const std::string_view> OrderForm() { return kOrder; }

}  // namespace infopgs
