#pragma once
// Accepted answers. The optional file ACCEPT.LST in the course folder names,
// for answer texts of the units, other answers that are equally right. It is
// a text file of the unit files' kind (texts separated by commas or line
// ends, a text with a comma in double quotes, CP437 or UTF-8) that holds
// pairs of texts: first a stored answer text, then an answer accepted for
// it. A stored text may have several pairs, one for each answer accepted.
// The practice run reads it at its start; an answer typed in the run counts
// as a correct match when it equals, exactly, the item's answer text or one
// of the answers accepted for that text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace praxo {

inline constexpr std::string_view kAcceptListName = "ACCEPT.LST";
// The most of the file that is read: 1 MiB, hundreds of times what a
// course needs. A longer file is not used.
inline constexpr std::size_t kAcceptListLimit = std::size_t{1} << 20;

struct AcceptedAnswer {
  std::string stored;    // an answer text of the units (CP437)
  std::string accepted;  // an answer that counts as a match for it (CP437)
  int line = 0;          // the line of the file the stored text is on, from 1
};

// Why an accept list is not used.
struct AcceptListFault {
  enum class Kind {
    StoredTextAlone,   // the file ends after a stored text, without an answer for it
    TextAfterQuote,    // more than blanks after a closing quote, before the comma or line end
    TextAfterEndMark,  // text after a DOS end mark (Ctrl-Z)
    TooLarge,          // longer than kAcceptListLimit
    Unreadable,        // the file is there but cannot be read
  };
  Kind kind = Kind::Unreadable;
  int line = 0;  // where the fault is, from 1; 0 when it is not on a line
};

struct AcceptList {
  std::vector<AcceptedAnswer> answers;  // in the order of the file; none when there is a fault
  std::optional<AcceptListFault> fault;

  // Whether `typed` equals exactly one of the answers accepted for the
  // stored text `stored`.
  bool Accepts(std::string_view stored, std::string_view typed) const;
  // The answers accepted for a stored text, in the order of the file.
  std::vector<std::string_view> AcceptedFor(std::string_view stored) const;
};

// The accept list in a file's bytes.
AcceptList ParseAcceptList(std::string bytes);

// Reads ACCEPT.LST from the current folder (its name in any case, as every
// file of the course). Without the file the list is empty, with no fault.
AcceptList ReadAcceptList();

// The one line that tells the learner that the accepted answers are not
// used, and why.
std::string FaultNotice(const AcceptListFault& fault);

}  // namespace praxo
