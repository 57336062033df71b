// nongli's commands by name, and the run: which command the words ask for,
// its arguments read, its output made, bad input turned into exit status 2.
#include "commands.h"

#include <algorithm>

#include "arguments.h"
#include "help_texts.h"
#include "runners.h"

namespace {

struct Entry {
  Command command;
  Runner* run;
};

// The commands by name; which options each takes is said by the table of
// options (arguments.cpp).
const std::vector<Entry>& Commands() {
  static const std::vector<Entry> commands = {
      {{"table", "nongli table YEAR [--tsv | --json]", 1, 1}, TableCommand},
      {{"terms", "nongli terms YEAR [--json]", 1, 1}, TermsCommand},
      {{"lunar", "nongli lunar DATE [--json]", 1, 1}, LunarCommand},
      {{"solar", "nongli solar LUNAR-DATE [--leap] [--json]", 1, 1}, SolarCommand},
      {{"bazi", "nongli bazi DATE [HOUR] [--json]", 1, 2}, BaziCommand},
      {{"hours", "nongli hours DATE [--json]", 1, 1}, HoursCommand},
      {{"search", "nongli search QUERY [--from DATE] [--to DATE] [--json]", 1, 1}, SearchCommand},
      {{"day", "nongli day DATE [--time HH:MM:SS] [--json]", 1, 1}, DayCommand},
      {{"ics", "nongli ics YEAR [YEAR2]", 1, 2}, IcsCommand},
      {{"holidays", "nongli holidays YEAR [--json]", 1, 1}, HolidaysCommand},
      {{"yearly",
        "nongli yearly LUNAR-DATE [--leap] [--from YEAR] [--to YEAR] [--next-day] [--json | --ics --summary TEXT]", 1,
        1},
       YearlyCommand},
      {{"moon", "nongli moon YEAR [MONTH] [--json]", 1, 2}, MoonCommand},
  };
  return commands;
}

// nongli, nongli YEAR, nongli YEAR MONTH (or MONTH YEAR), -3 and -y.
const Entry& Views() {
  static const Entry views{
      {std::string(kViews),
       "nongli [-1 | -3 | -y] [-A N] [-B N] [-m | -M] [-j] [YEAR [MONTH] | MONTH YEAR] [--color[=WHEN]]", 0, 2},
      CalendarCommand};
  return views;
}

constexpr char kCommandList[] = "table, terms, lunar, solar, bazi, hours, search, day, ics, holidays, yearly, moon";

Outcome GeneralHelp() { return {0, GeneralHelpText(), {}}; }

Outcome Help(const Command& command) {
  return {0, "Usage: " + command.usage + "\n\n" + CommandHelpText(command.name), {}};
}

const Entry* FindCommand(std::string_view name) {
  for (const Entry& entry : Commands())
    if (entry.command.name == name) return &entry;
  return nullptr;
}

// The views take numbers only: a first word that is none is a command that
// nongli does not have, or one written after its arguments.
void CheckViewWords(const Arguments& read) {
  if (read.positional.empty() || NumberLike(read.positional[0])) return;
  for (const std::string& word : read.positional)
    if (const Entry* entry = FindCommand(word))
      Reject("the command " + Quoted(word) + " must come before its arguments; usage: " + entry->command.usage);
  Reject("no command " + Quoted(read.positional[0]) + "; commands: " + kCommandList +
         ", or YEAR [MONTH]; see nongli --help");
}

Outcome Dispatch(const std::vector<std::string>& arguments, Context& context) {
  if (!arguments.empty() && (arguments[0] == "--version" || arguments[0] == "-V")) {
    if (arguments.size() > 1) Reject("unexpected argument " + Quoted(arguments[1]) + "; usage: nongli --version");
    return {0, "nongli " NONGLI_VERSION "\n", {}};
  }
  Arguments read = ReadArguments(arguments);
  // The command is the first positional argument, wherever the options stand.
  const std::string first = read.positional.empty() ? "" : read.positional[0];
  if (first == "help") {
    if (read.positional.size() == 1) return GeneralHelp();
    if (const Entry* entry = FindCommand(read.positional[1]); entry && read.positional.size() == 2)
      return Help(entry->command);
    if (read.positional.size() > 2)
      Reject("unexpected argument " + Quoted(read.positional[2]) + "; usage: nongli help [COMMAND]");
    Reject("no command " + Quoted(read.positional[1]) + "; commands: " + kCommandList);
  }
  const Entry* entry = FindCommand(first);
  if (entry) {
    read.positional.erase(read.positional.begin());
  } else {
    entry = &Views();
    CheckViewWords(read);
  }
  context.commandName = entry->command.name;
  CheckOptions(read, entry->command);
  UseCommonOptions(read, context);
  if (read.Has("--help")) return entry == &Views() ? GeneralHelp() : Help(entry->command);
  UseColor(read, context.surroundings);  // checked, though only the calendar views have colour
  CheckCount(read, entry->command);
  return entry->run(read, context);
}

}  // namespace

std::vector<Command> NongliCommands() {
  std::vector<Command> commands;
  for (const Entry& entry : Commands()) commands.push_back(entry.command);
  return commands;
}

Outcome RunNongli(const std::vector<std::string>& arguments, const Surroundings& surroundings,
                  const OutputStream& stream, const OutputStream& warn) {
  Context context;
  context.surroundings = surroundings;
  context.script = surroundings.script;
  context.stream = stream;
  context.warn = warn;
  try {
    Outcome outcome = Dispatch(arguments, context);
    if (outcome.status == 2) outcome.out.clear();
    // Every message says which program and command it comes from.
    if (!outcome.message.empty() && !outcome.message.starts_with("nongli"))
      outcome.message =
          (context.commandName.empty() ? "nongli" : "nongli " + context.commandName) + ": " + outcome.message;
    outcome.message = Escaped(outcome.message);
    return outcome;
  } catch (const BadInput& bad) {
    const std::string who = context.commandName.empty() ? "nongli" : "nongli " + context.commandName;
    return {2, {}, Escaped(who + ": " + bad.message)};
  }
}
