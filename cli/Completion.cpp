#include "Completion.h"

namespace quillon::cli {

std::string CompletionScript() {
  return R"(# bash completion for quillon                               -*- shell-script -*-
# Made by `quillon --completion bash`.

_quillon() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    case $prev in
        -o | --output | --from-list)
            compopt -o filenames
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --pdf-version)
            mapfile -t COMPREPLY < <(compgen -W '1.0 1.1 1.2 1.3 1.4 1.5 1.6 1.7' -- "$cur")
            return ;;
        --completion)
            mapfile -t COMPREPLY < <(compgen -W 'bash' -- "$cur")
            return ;;
        -j | --jobs)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--output --jobs --from-list --pdf-version
            --quiet --completion --help --version' -- "$cur")
        return
    fi
    compopt -o filenames
    mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X '!*.[pP][dD][fF]' -- "$cur")
} &&
    complete -F _quillon quillon
)";
}

}  // namespace quillon::cli
