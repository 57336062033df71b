// Writes nongli's shell completion for bash, zsh or fish from nongli's own
// tables of commands and options, at build time, so that the completions
// offer exactly the commands and options nongli takes.
// Usage: generate_completions bash|zsh|fish OUTPUT
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"

namespace {

// The words nongli reads before its tables: `help [COMMAND]`, and
// --version (-V) alone.
constexpr std::string_view kHelp = "help";
const std::vector<std::string_view> kVersionWords = {"--version", "-V"};

// The values of the options that take one of a few, each checked below
// against the reader nongli uses for it.
const std::map<std::string_view, std::vector<std::string>> kChoices = {
    {"--color", {"auto", "always", "never"}},
    {"--script", {"simplified", "traditional"}},
};

// True when nongli's own reader takes `--name=value`.
bool Accepted(std::string_view name, const std::string& value) {
  const Arguments read = ReadArguments({std::string(name) + "=" + value});
  try {
    Context context;
    UseCommonOptions(read, context);
    UseColor(read, context.surroundings);
    return true;
  } catch (const BadInput&) {
    return false;
  }
}

struct Tables {
  std::vector<std::string> commands;                      // without help
  std::map<std::string, std::vector<std::string>> words;  // options by command, "" the views
  std::vector<std::string> valued;                        // options that take a value
  std::map<std::string, std::vector<std::string>> choices;
};

Tables Read() {
  Tables tables;
  std::vector<std::string> names{std::string(kViews)};
  for (const Command& command : NongliCommands()) {
    tables.commands.push_back(command.name);
    names.push_back(command.name);
  }
  for (const std::string& name : names) {
    std::vector<std::string>& words = tables.words[name];
    for (const Option& option : Options()) {
      if (!option.For(name)) continue;
      // Two letters may share a long name (-m and -M are both --monday).
      if (std::find(words.begin(), words.end(), option.name) == words.end()) words.emplace_back(option.name);
      if (!option.letter.empty()) words.emplace_back(option.letter);
    }
    if (name == kViews) words.insert(words.end(), kVersionWords.begin(), kVersionWords.end());
  }
  for (const Option& option : Options()) {
    if (option.valued) tables.valued.emplace_back(option.name);
    const auto choices = kChoices.find(option.name);
    if (choices == kChoices.end()) continue;
    for (const std::string& value : choices->second) {
      if (!Accepted(option.name, value))
        throw BadInput{"nongli does not take " + std::string(option.name) + "=" + value};
      tables.choices[std::string(option.name)].push_back(value);
    }
  }
  return tables;
}

std::string Join(const std::vector<std::string>& words, std::string_view separator = " ") {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(separator)) + word;
  return text;
}

std::vector<std::string> WithHelp(std::vector<std::string> commands) {
  commands.emplace_back(kHelp);
  return commands;
}

const char kHeader[] = "nongli: generated from nongli's tables of commands and options; do not edit.\n";

// The command word is the first word after nongli that names a command; a
// word after an option that takes a value is that option's value.
std::string Bash(const Tables& tables) {
  std::string out = std::string("# bash completion for ") + kHeader;
  out += "_nongli() {\n";
  out += "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} option command= i\n";
  // --name=value: bash splits it at the = into three words.
  out += "  if [[ $cur == = ]]; then option=$prev cur=\n";
  out += "  elif [[ $prev == = ]] && ((COMP_CWORD >= 2)); then option=${COMP_WORDS[COMP_CWORD-2]}\n";
  out += "  else option=$prev\n";
  out += "  fi\n";
  out += "  case $option in\n";
  for (const auto& [name, values] : tables.choices)
    out += "    " + name + ") COMPREPLY=($(compgen -W \"" + Join(values) + "\" -- \"$cur\")); return ;;\n";
  out += "    " + Join(tables.valued, "|") + ") COMPREPLY=(); return ;;\n";
  out += "  esac\n";
  out += "  for ((i = 1; i < COMP_CWORD; i++)); do\n";
  out += "    case ${COMP_WORDS[i]} in\n";
  out += "      " + Join(tables.valued, "|") + ") ((i++)) ;;\n";
  out += "      " + Join(WithHelp(tables.commands), "|") + ") command=${COMP_WORDS[i]}; break ;;\n";
  out += "    esac\n";
  out += "  done\n";
  out += "  if [[ $cur == -* ]]; then\n";
  out += "    local words\n";
  out += "    case $command in\n";
  for (const std::string& command : tables.commands)
    out += "      " + command + ") words=\"" + Join(tables.words.at(command)) + "\" ;;\n";
  out += "      help) words=\"\" ;;\n";
  out += "      *) words=\"" + Join(tables.words.at(std::string(kViews))) + "\" ;;\n";
  out += "    esac\n";
  out += "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n";
  out += "  elif [[ -z $command ]]; then\n";
  out += "    COMPREPLY=($(compgen -W \"" + Join(WithHelp(tables.commands)) + "\" -- \"$cur\"))\n";
  out += "  elif [[ $command == help ]]; then\n";
  out += "    COMPREPLY=($(compgen -W \"" + Join(tables.commands) + "\" -- \"$cur\"))\n";
  out += "  else\n";
  out += "    COMPREPLY=()\n";
  out += "  fi\n";
  out += "}\n";
  out += "complete -F _nongli nongli\n";
  return out;
}

std::string Zsh(const Tables& tables) {
  std::string out = "#compdef nongli\n# zsh completion for " + std::string(kHeader);
  out += "_nongli() {\n";
  out += "  local cur=${words[CURRENT]} prev=${words[CURRENT-1]} option= command= i\n";
  out +=
      "  if [[ $cur == --*=* ]]; then option=${cur%%=*}; compset -P '*='; "
      "elif [[ $prev == -* ]]; then option=$prev; fi\n";
  out += "  case $option in\n";
  for (const auto& [name, values] : tables.choices)
    out += "    (" + name + ") compadd -- " + Join(values) + "; return ;;\n";
  out += "    (" + Join(tables.valued, "|") + ") return 1 ;;\n";
  out += "  esac\n";
  out += "  for ((i = 2; i < CURRENT; i++)); do\n";
  out += "    case ${words[i]} in\n";
  out += "      (" + Join(tables.valued, "|") + ") ((i++)) ;;\n";
  out += "      (" + Join(WithHelp(tables.commands), "|") + ") command=${words[i]}; break ;;\n";
  out += "    esac\n";
  out += "  done\n";
  out += "  if [[ $cur == -* ]]; then\n";
  out += "    case $command in\n";
  for (const std::string& command : tables.commands)
    out += "      (" + command + ") compadd -- " + Join(tables.words.at(command)) + " ;;\n";
  out += "      (help) return 1 ;;\n";
  out += "      (*) compadd -- " + Join(tables.words.at(std::string(kViews))) + " ;;\n";
  out += "    esac\n";
  out += "  elif [[ -z $command ]]; then\n";
  out += "    compadd -- " + Join(WithHelp(tables.commands)) + "\n";
  out += "  elif [[ $command == help ]]; then\n";
  out += "    compadd -- " + Join(tables.commands) + "\n";
  out += "  else\n";
  out += "    return 1\n";
  out += "  fi\n";
  out += "}\n";
  out += "_nongli \"$@\"\n";
  return out;
}

std::string Fish(const Tables& tables) {
  const std::string all = Join(WithHelp(tables.commands));
  std::string out = "# fish completion for " + std::string(kHeader);
  out += "complete -c nongli -f\n";
  out += "complete -c nongli -n 'not __fish_seen_subcommand_from " + all + "' -a '" + all + "'\n";
  out += "complete -c nongli -n '__fish_seen_subcommand_from help' -a '" + Join(tables.commands) + "'\n";
  for (const Option& option : Options()) {
    std::string line = "complete -c nongli";
    std::vector<std::string> takers;
    bool views = false;
    for (const std::string_view command : option.commands) {
      if (command == kViews)
        views = true;
      else
        takers.emplace_back(command);
    }
    if (!option.commands.empty()) {
      // Taken by the commands listed, and by the views when no command is given.
      std::string condition;
      if (!takers.empty()) condition = "__fish_seen_subcommand_from " + Join(takers);
      if (views)
        condition += (condition.empty() ? "" : "; or ") + std::string("not __fish_seen_subcommand_from ") + all;
      line += " -n '" + condition + "'";
    }
    line += " -l " + std::string(option.name.substr(2));
    if (option.letter.size() == 2) line += " -s " + std::string(option.letter.substr(1));
    if (option.valued) {
      const auto choices = tables.choices.find(std::string(option.name));
      line += choices == tables.choices.end() ? " -r" : " -x -a '" + Join(choices->second) + "'";
    }
    out += line + "\n";
  }
  out += "complete -c nongli -n 'not __fish_seen_subcommand_from " + all + "' -l version -s V\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: generate_completions bash|zsh|fish OUTPUT\n";
    return 2;
  }
  const std::string shell = argv[1];
  try {
    const Tables tables = Read();
    const std::string text = shell == "bash"   ? Bash(tables)
                             : shell == "zsh"  ? Zsh(tables)
                             : shell == "fish" ? Fish(tables)
                                               : "";
    if (text.empty()) {
      std::cerr << "generate_completions: no shell " << shell << "\n";
      return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    if (!out.flush()) {
      std::cerr << "generate_completions: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const BadInput& bad) {
    std::cerr << "generate_completions: " << bad.message << "\n";
    return 1;
  }
  return 0;
}
