// wannianli --pdf FILE --year YEAR [--month M | --months] [--paper a4|a3]
//           [--landscape] [--traditional] [--ut | --historical]
// writes calendar sheets to a PDF file without opening a window.
#pragma once

#include <optional>

// When the arguments ask for a PDF: writes it and returns the exit status
// (0 written, 2 bad arguments, 1 the file could not be written), a message on
// standard error for either failure.  Nothing when they do not ask for one.
std::optional<int> RunPdfCommand(int argc, char** argv);
