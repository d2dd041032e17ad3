// make_course_manifest: the manifest of every shipped version of each course
// file (data/.shipped-versions, pc/course/manifest.h), so that a later
// edition can tell a learner's untouched file from one they changed.
//
//   make_course_manifest VERSIONS COURSE MANIFEST   writes MANIFEST
//   make_course_manifest --check COURSE MANIFEST    exit 1 unless MANIFEST holds COURSE
//
// VERSIONS holds a folder for each file name with every earlier version of
// that file in it (scripts/make-course-manifest.sh takes them from the
// history of data/); COURSE is the course as it is now. Each version is
// recorded as it was shipped and in every form practice runs leave it in:
// the tool runs PRAXO itself through complete runs of each unit, on the
// headless machine, until the unit is back in a form seen before. For the
// current version it also records how its lines stand after each run.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/course/manifest.h"
#include "pc/course/sha256.h"
#include "pc/headless/headless.h"
#include "praxo/praxo.h"
#include "progress/run_record.h"

namespace {

namespace fs = std::filesystem;
using pc::course::LineOrder;
using pc::course::Manifest;

constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;
// More runs than any rotation takes to come back to its first order.
constexpr int kMostRuns = 8;
constexpr std::string_view kComment =
    "# Every version of each course file that has been shipped, as practice runs\n"
    "# leave it: made by scripts/make-course-manifest.sh from the history of data/\n"
    "# (do not edit). See pc/course/manifest.h.\n";
constexpr std::string_view kUnitPrefix = "UNIT";
constexpr std::string_view kUnitSuffix = ".DAT";
// The keys of one complete practice run of a unit, every answer wrong, and
// the end of the program: speed factor, menu item 4, set 1, its notes, the
// unit, English to Spanish; then each item (an answer, then Enter past the
// right one); the score; menu item 1.
constexpr std::string_view kBeforeTheUnit = "0\r4\r1\r\r";
constexpr std::string_view kEachItem = "x\r\r";
constexpr std::string_view kAfterTheItems = "\r1\r";
constexpr int kItemsAsked = 20;
constexpr std::string_view kSetList = "Unit 1\r\n";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The unit number of a unit file's name, or empty.
std::string UnitNumber(const std::string& name) {
  if (!name.starts_with(kUnitPrefix) || !name.ends_with(kUnitSuffix)) return "";
  const std::string number = name.substr(kUnitPrefix.size(), name.size() - kUnitPrefix.size() - kUnitSuffix.size());
  return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos ? number : "";
}

// A folder of its own for the runs, removed at the end.
const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "make-course-manifest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("make_course_manifest: a scratch folder");
      std::exit(kFailureExit);
    }
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(ScratchFolder(), ignored);
    });
    return fs::path(pattern);
  }();
  return folder;
}

// The unit file as one complete run of PRAXO leaves it.
std::string AfterARun(const std::string& name, const std::string& bytes) {
  const fs::path& folder = ScratchFolder();
  WriteFile(folder / "set1.lst", kSetList);
  WriteFile(folder / name, bytes);
  pc::MachineSettings settings;
  settings.directory = folder.string();
  {
    pc::headless::HeadlessMachine machine(settings);
    std::string keys(kBeforeTheUnit);
    keys += UnitNumber(name) + "\r\r";
    for (int item = 0; item < kItemsAsked; ++item) keys += kEachItem;
    keys += kAfterTheItems;
    machine.Type(keys);
    // A run that did not end at the menu (a screen the keys above do not
    // expect) would leave the unit as it was: no manifest rather than a
    // wrong one.
    if (machine.Run(praxo::PraxoMain).exitCode != 0) {
      std::fprintf(stderr, "make_course_manifest: the practice run of %s did not go through to the menu\n",
                   name.c_str());
      std::exit(kFailureExit);
    }
  }
  std::string after = ReadFile(folder / name);
  fs::remove(folder / name);
  return after;
}

// The forms of one version: as shipped, then after each run until a form
// comes back.
std::vector<std::string> FormsOf(const std::string& name, const std::string& bytes) {
  std::vector<std::string> forms{bytes};
  if (UnitNumber(name).empty()) return forms;
  for (int run = 1; run < kMostRuns; ++run) {
    std::string next = AfterARun(name, forms.back());
    if (std::find(forms.begin(), forms.end(), next) != forms.end()) break;
    forms.push_back(std::move(next));
  }
  return forms;
}

// Where each line of `rotated` stands in `original`; nothing when `rotated`
// is not the same lines in another order.
std::optional<LineOrder> OrderOfLines(std::string_view original, std::string_view rotated) {
  const std::vector<std::string_view> lines = pc::course::SplitLines(original);
  std::vector<bool> used(lines.size());
  LineOrder order;
  for (const std::string_view line : pc::course::SplitLines(rotated)) {
    std::size_t at = 0;
    while (at < lines.size() && (used[at] || lines[at] != line)) ++at;
    if (at == lines.size()) return std::nullopt;
    used[at] = true;
    order.push_back(at);
  }
  if (order.size() != lines.size()) return std::nullopt;
  return order;
}

void AddVersion(Manifest& manifest, const std::string& name, const std::string& bytes, bool current) {
  const std::vector<std::string> forms = FormsOf(name, bytes);
  for (std::size_t rotation = 0; rotation < forms.size(); ++rotation) {
    const int run = static_cast<int>(rotation);
    manifest.AddForm(name, run, pc::course::Sha256Hex(forms[rotation]));
    if (!current || rotation == 0) continue;
    if (const std::optional<LineOrder> order = OrderOfLines(bytes, forms[rotation])) {
      manifest.orders[name][run] = *order;
    }
  }
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return text;
}

// The course files of a folder: every regular file not starting with '.',
// but for the progress log that runs practised in data/ itself leave there
// (it is not installed: packaging/CMakeLists.txt).
std::vector<fs::path> CourseFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && !name.starts_with('.') && Lower(name) != Lower(std::string(progress::kLogName))) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

Manifest CurrentManifest(const fs::path& course) {
  Manifest manifest;
  for (const fs::path& file : CourseFiles(course)) AddVersion(manifest, file.filename(), ReadFile(file), true);
  return manifest;
}

int Make(const fs::path& versions, const fs::path& course, const fs::path& out) {
  Manifest manifest = CurrentManifest(course);
  for (const fs::directory_entry& folder : fs::directory_iterator(versions)) {
    if (!folder.is_directory() || folder.path().filename().string().starts_with('.')) continue;
    for (const fs::path& version : CourseFiles(folder.path())) {
      AddVersion(manifest, folder.path().filename(), ReadFile(version), false);
    }
  }
  if (!WriteFile(out, pc::course::FormatManifest(manifest, kComment))) {
    std::fprintf(stderr, "make_course_manifest: cannot write %s\n", out.c_str());
    return kFailureExit;
  }
  return 0;
}

// Every form and order of the current course must be in the manifest.
int Check(const fs::path& course, const fs::path& manifestFile) {
  Manifest shipped;
  std::string error;
  if (!pc::course::ParseManifest(ReadFile(manifestFile), shipped, error)) {
    std::fprintf(stderr, "%s: %s\n", manifestFile.c_str(), error.c_str());
    return kFailureExit;
  }
  int missing = 0;
  const Manifest current = CurrentManifest(course);
  for (const auto& [name, hashes] : current.forms) {
    for (const auto& [hash, rotation] : hashes) {
      if (shipped.RotationOf(name, hash) == rotation) continue;
      std::fprintf(stderr, "%s after %d runs is not in %s\n", name.c_str(), rotation, manifestFile.c_str());
      ++missing;
    }
  }
  for (const auto& [name, rotations] : current.orders) {
    for (const auto& [rotation, order] : rotations) {
      const LineOrder* listed = shipped.OrderOf(name, rotation);
      if (listed != nullptr && *listed == order) continue;
      std::fprintf(stderr, "the order of %s's lines after %d runs is not in %s\n", name.c_str(), rotation,
                   manifestFile.c_str());
      ++missing;
    }
  }
  if (missing > 0) std::fprintf(stderr, "Run scripts/make-course-manifest.sh to make it anew.\n");
  return missing == 0 ? 0 : kFailureExit;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--check") return Check(args[1], args[2]);
  if (args.size() == 3 && !args[0].starts_with("--")) return Make(args[0], args[1], args[2]);
  std::fprintf(stderr,
               "usage: make_course_manifest VERSIONS COURSE MANIFEST\n"
               "       make_course_manifest --check COURSE MANIFEST\n");
  return kUsageExit;
}
