// The page's one program file: the three programs of the package on the
// web front end, so that one starts another inside the page as in DOS.
#include "infopgs/infopgs.h"
#include "lexor/shell/lexor.h"
#include "pc/web/web_run.h"
#include "praxo/praxo.h"

int main() {
  return pc::web::Run(
      {{"lexor", lexor::LexorMain}, {"praxo", praxo::PraxoMain}, {"infopgs", infopgs::InfopgsMain}});
}
