// The command's completion for bash.
#pragma once

#include <string>

namespace quillon::cli {

// A bash completion script for quillon (`quillon --completion bash`): the
// options, the values of --pdf-version and --completion, folders and files
// for -o and --from-list, and PDF files and folders for the sources.
std::string CompletionScript();

}  // namespace quillon::cli
