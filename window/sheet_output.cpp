/*
 * Puts calendar sheets on paper. SheetsOf turns a request into its list of sheets and
 * SheetPageLayout into a page layout. PaintSheets draws the sheets one per page on any paged
 * device. WriteSheetPdf sends them to a PDF writer over a save file, PrintSheets sends them to a
 * printer after the print dialog, and SaveSheetPdf asks for a file name and then calls
 * WriteSheetPdf. An empty sheet list means the request names no year or month of the calendar, and
 * each output refuses it.
 */
#include "sheet_output.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "calendar_sheet_painter.h"
#include "window_script.h"

std::vector<CalendarSheet> SheetsOf(const SheetRequest& request, const wannianli::Holidays& holidays) {
  const std::chrono::year year{request.year};
  if (!wannianli::InRange(year)) return {};
  // Year and Month return at once. EveryMonth breaks out of the switch into the loop below, which
  // makes January to December in order.
  switch (request.form) {
    case SheetRequest::Form::Year:
      return {YearSheet(request.year, request.choices, holidays)};
    case SheetRequest::Form::Month:
      if (request.month < 1 || request.month > 12) return {};
      return {MonthSheet(year / std::chrono::month{request.month}, request.choices, holidays)};
    case SheetRequest::Form::EveryMonth:
      break;
  }
  std::vector<CalendarSheet> sheets;
  for (unsigned m = 1; m <= 12; ++m)
    sheets.push_back(MonthSheet(year / std::chrono::month{m}, request.choices, holidays));
  return sheets;
}

QPageLayout SheetPageLayout(const SheetRequest& request) {
  return QPageLayout(QPageSize(request.paper), request.orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool PaintSheets(QPagedPaintDevice& device, const std::vector<CalendarSheet>& sheets, wannianli::Script script) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter's origin is the corner of the printable area.
  const int dpi = device.logicalDpiX();
  // The area covers only the printable part of the page, measured in device pixels at the
  // horizontal logical dpi, so the sheet painter's coordinates match the painter's.
  const QRectF area(QPointF(0, 0), device.pageLayout().paintRectPixels(dpi).size());
  for (size_t s = 0; s < sheets.size(); ++s) {
    // The device starts with one page already open; every sheet after the first asks for a new
    // page before it is drawn.
    if (s > 0 && !device.newPage()) return false;
    CalendarSheetPainter(sheets[s], area, script, CalendarSheetPainter::Medium::Paper).Paint(painter, SheetMarks{});
  }
  return painter.end();
}

QString WriteSheetPdf(const QString& path, const SheetRequest& request, const wannianli::Holidays& holidays) {
  const std::vector<CalendarSheet> sheets = SheetsOf(request, holidays);
  if (sheets.empty()) return QStringLiteral("no such year or month in the calendar");
  // QSaveFile writes to a temporary file and replaces path only on commit, so any failure leaves
  // an existing file untouched.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  {
    // The writer lives only inside this block, so it is gone before the file is committed or
    // cancelled.
    QPdfWriter writer(&file);
    writer.setPageLayout(SheetPageLayout(request));
    writer.setTitle(sheets.front().title);
    writer.setCreator(QStringLiteral("wannianli"));
    if (!PaintSheets(writer, sheets, request.choices.script)) {
      file.cancelWriting();
      return QStringLiteral("cannot draw the pages");
    }
  }
  if (!file.commit()) return file.errorString();
  return {};
}

bool PrintSheets(QWidget* parent, const SheetRequest& request, const wannianli::Holidays& holidays) {
  const std::vector<CalendarSheet> sheets = SheetsOf(request, holidays);
  if (sheets.empty()) return false;
  // The dialog edits this printer in place, so the user's choices are what PaintSheets draws on.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(SheetPageLayout(request));
  printer.setDocName(sheets.front().title);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(WindowText("打印", request.choices.script));
  if (dialog.exec() != QDialog::Accepted) return false;
  return PaintSheets(printer, sheets, request.choices.script);
}

bool SaveSheetPdf(QWidget* parent, const SheetRequest& request, const wannianli::Holidays& holidays) {
  const wannianli::Script script = request.choices.script;
  // Year 2024 with month 3 suggests "2024-03.pdf"; the Year and EveryMonth forms both suggest
  // "2024.pdf".
  const QString suggested = request.form == SheetRequest::Form::Month
                                ? QStringLiteral("%1-%2.pdf").arg(request.year).arg(request.month, 2, 10, QChar(u'0'))
                                : QStringLiteral("%1.pdf").arg(request.year);
  const QString path = QFileDialog::getSaveFileName(parent, WindowText("存为PDF", script), suggested,
                                                    WindowText("PDF 文件 (*.pdf)", script));
  // An empty path means the dialog was cancelled, and no message is shown.
  if (path.isEmpty()) return false;
  if (const QString problem = WriteSheetPdf(path, request, holidays); !problem.isEmpty()) {
    QMessageBox::warning(parent, WindowText("存为PDF", script),
                         WindowText("无法写入 %1：%2", script).arg(QDir::toNativeSeparators(path), problem));
    return false;
  }
  return true;
}
