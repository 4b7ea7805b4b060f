// Writes the command line's table of locale names and language ids
// (LocaleLanguages.inc, sorted by name) from ICU at build time.
// Usage: quillon_locale_table OUTPUT
#include <unicode/uversion.h>

#include <cstdio>
#include <fstream>

#include "LocaleResolver.h"

int main(int argc, char** argv) {
  using namespace quillon::cli::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << "// Made at build time from ICU " U_ICU_VERSION
         " by cli/tools/LocaleTableGen.cpp: locale name,\n"
         "// language id of the engine's messages; sorted by name.\n";
  for (const std::string& name : LocaleNames()) {
    if (uint16_t id = ResolveLanguageId(name); id != 0) out << "{\"" << name << "\", " << id << "},\n";
  }
  ReleaseIcu();
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
