#include "praxo/text_file.h"

#include "pc/code_page.h"
#include "pc/dos.h"
#include "praxo/failure.h"

namespace praxo {
namespace {

// What may follow the end mark without being text: more end marks, blanks
// and line ends.
constexpr std::string_view kAfterEndOfText = "\x1A \r\n";

// The first line end of a text: CR LF, CR or LF; CR LF when there is none.
std::string FirstLineEnd(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (text[at] == '\n') return "\n";
  return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

}  // namespace

void RequirePlainName(std::string_view name) {
  if (!pc::dos::IsPlainFileName(name)) Fail(FailureKind::NotAccepted);
}

TextFile ReadTextFile(const std::string& name) {
  RequirePlainName(name);
  std::string bytes;
  FailOnDosError(pc::dos::ReadWholeFile(name, bytes));
  return DecodeTextFile(std::move(bytes));
}

TextFile DecodeTextFile(std::string bytes) {
  TextFile file;
  std::string_view body = pc::CutAtEndOfText(bytes);
  if (body.size() < bytes.size()) {
    file.textAfterEndMark = bytes.find_first_not_of(kAfterEndOfText, body.size()) != std::string::npos;
  }

  pc::DecodedText decoded = pc::DecodeTextFile(body);
  file.text = std::move(decoded.cp437);
  file.form.utf8 = decoded.wasUtf8;
  file.form.byteOrderMark = decoded.hadByteOrderMark;
  if (decoded.wasUtf8) {
    if (decoded.hadByteOrderMark) body.remove_prefix(pc::kByteOrderMark.size());
    file.form.lineEnd = FirstLineEnd(body);
    file.form.lossless = pc::Cp437ToUtf8(file.text) == body;
  }
  file.bytes = std::move(bytes);
  return file;
}

std::string EncodeTextFile(std::string_view cp437, const TextFileForm& form) {
  if (!form.utf8) return std::string(cp437);
  std::string bytes = form.byteOrderMark ? std::string(pc::kByteOrderMark) : std::string();
  bytes += pc::Cp437ToUtf8(cp437);
  return bytes;
}

}  // namespace praxo
