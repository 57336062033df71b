// Calendar sheets on paper: a PDF file, or the desktop's print dialog.  Both
// draw each sheet on a page of its own through CalendarSheetPainter.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

#include "calendar_sheet.h"

class QPagedPaintDevice;
class QWidget;

// What to put on paper: the year on one page, one month on one page, or the
// year's twelve months on a page each.
struct SheetRequest {
  enum class Form { Year, Month, EveryMonth };
  int year = 2000;
  Form form = Form::Year;
  unsigned month = 1;  // for Form::Month, 1 .. 12
  QPageSize::PageSizeId paper = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  SheetChoices choices;
};

// The sheets a request asks for, in page order; none for a year or month
// outside the calendar.
std::vector<CalendarSheet> SheetsOf(const SheetRequest& request, const wannianli::Holidays& holidays);

// The page layout of a request: its paper and orientation, 10 mm margins.
QPageLayout SheetPageLayout(const SheetRequest& request);

// Draws the sheets on `device`, a page each; false when the device cannot be
// painted on or cannot start a new page.
bool PaintSheets(QPagedPaintDevice& device, const std::vector<CalendarSheet>& sheets, wannianli::Script script);

// Writes the request's sheets to a PDF file, whole or not at all (the file
// appears only once it is complete).  Empty on success, else what went wrong.
QString WriteSheetPdf(const QString& path, const SheetRequest& request, const wannianli::Holidays& holidays);

// The desktop's print dialog for the request (its paper and orientation
// proposed); prints when the user accepts.  Returns false when the user
// cancelled or printing failed.
bool PrintSheets(QWidget* parent, const SheetRequest& request, const wannianli::Holidays& holidays);

// Asks for a file name and writes the PDF there; a failure is told in a
// message box.  False when cancelled or failed.
bool SaveSheetPdf(QWidget* parent, const SheetRequest& request, const wannianli::Holidays& holidays);
