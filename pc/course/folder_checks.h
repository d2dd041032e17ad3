#pragma once
// Checks on where a course folder lies, for a start before anything is
// copied: apart from the installed course, and (for a program run as root)
// where no other user can change it.
#include <string>

namespace pc::course {

// Whether the open folder `inner` is `outer` or lies somewhere inside it.
bool IsSameOrInside(int inner, int outer);

// The first folder on the way from / to `path` (an absolute path; links on
// the way followed) that a user other than root could change: one owned by
// another user, or one that others may write without the sticky bit that
// keeps them to their own names. Empty when there is none. The parts of the
// path that do not exist yet are not looked at: root makes them.
std::string FolderOthersCanChange(const std::string& path);

}  // namespace pc::course
