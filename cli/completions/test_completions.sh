#!/usr/bin/env bash
# nongli's completions at work: bash's completion function called as bash
# calls it at <TAB> (COMP_WORDS and COMP_CWORD set), fish's through its own
# `complete -C`, zsh's file read by zsh without running it.
# Usage: test_completions.sh FOLDER   (the generated bash/, zsh/ and fish/)
set -euo pipefail
folder="$1"
failed=0

# shellcheck source=/dev/null
source "$folder/bash/nongli"

# The words bash offers for the command line given (the last word is the one
# being completed), sorted, on one line.
bash_offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _nongli
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

# Each case: the words offered must include every word of WANT and none of
# NOT.  "_" stands for the empty word being completed.
#   WANT                              NOT              COMMAND LINE
cases=(
  "table terms day moon help"       "--json --three"   "nongli _"
  "terms"                           "table"            "nongli te"
  "--help --three --year --version" "--json --leap"    "nongli -"
  "--json --ut --historical"        "--three --leap"   "nongli terms -"
  "--leap --json"                   "--time"           "nongli solar 2024-1-1 --"
  "--json"                          ""                 "nongli day --time 10:00 --j"
  "auto always never"               "table"            "nongli --color _"
  "always"                          "never"            "nongli --color = al"
  "traditional simplified"          "--json"           "nongli day --script _"
  "table yearly"                    "help"             "nongli help _"
  ""                                "table terms"      "nongli --from _"
  ""                                "table --json"     "nongli lunar 2024-1-1 _"
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  want="${cases[i]}" not="${cases[i + 1]}" line="${cases[i + 2]}"
  read -r -a words <<< "$line"
  [ "${words[-1]}" = _ ] && words[-1]=""
  offered=" $(bash_offers "${words[@]}")"
  for word in $want; do
    [[ "$offered" == *" $word "* ]] || { echo "bash: '$line<TAB>' does not offer $word (offers:$offered)"; failed=1; }
  done
  for word in $not; do
    [[ "$offered" != *" $word "* ]] || { echo "bash: '$line<TAB>' offers $word (offers:$offered)"; failed=1; }
  done
done

if command -v fish > /dev/null; then
  offered="$(fish --no-config -c "source $folder/fish/nongli.fish; complete -C 'nongli te'; complete -C 'nongli terms --j'" |
    cut -f1 | tr '\n' ' ')"
  [ "$offered" = "terms --json " ] || { echo "fish: offers '$offered', not 'terms --json '"; failed=1; }
fi
if command -v zsh > /dev/null; then
  zsh -n "$folder/zsh/_nongli" || { echo "zsh: _nongli does not parse"; failed=1; }
fi
exit "$failed"
