/*
 * Prints a PNG picture over as many pages as its height needs, or exports those pages as a PDF.
 * `runPrintDialog` decodes the picture and runs a print operation, which calls `countPages` before
 * the first page and `drawPage` for each one. Both take their scale from `scaleOnPage`, so the
 * number of pages and the strips agree. The picture is passed to them as a bare pointer and has to
 * live until the operation has run.
 */
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/dialogs/Dialogs.h"

namespace tovila {
namespace {

// A picture wider than the page shrinks to fit it; any other keeps its size.
double scaleOnPage(GdkPixbuf* picture, GtkPrintContext* page) {
  // The job's unit is points, so an unscaled pixel is one point wide. On a page 500 wide, a
  // picture of 1000 gets 0.5, and one of 300 gets 1.0 and not 1.67.
  return std::min(1.0, gtk_print_context_get_width(page) / gdk_pixbuf_get_width(picture));
}

void countPages(GtkPrintOperation* job, GtkPrintContext* page, GdkPixbuf* picture) {
  // A picture of 1000 by 3000 on a page of 500 by 700 is 1500 high after scaling. That is 2.14
  // pages, rounded up to 3.
  const double height = gdk_pixbuf_get_height(picture) * scaleOnPage(picture, page);
  gtk_print_operation_set_n_pages(
      job, static_cast<int>(std::ceil(height / gtk_print_context_get_height(page))));
}

// Each page shows the next strip of the picture.
void drawPage(GtkPrintOperation* /*job*/, GtkPrintContext* page, int number, GdkPixbuf* picture) {
  cairo_t* cairo = gtk_print_context_get_cairo_context(page);
  const double pageHeight = gtk_print_context_get_height(page);
  const double scale = scaleOnPage(picture, page);
  // Without the clip, parts of the neighbouring strips could run into the margins.
  cairo_rectangle(cairo, 0, 0, gtk_print_context_get_width(page), pageHeight);
  cairo_clip(cairo);
  // Pages count from 0, so on pages 700 high the third moves the picture up by 1400. The shift
  // comes before the scale because it is measured on the page and not in the picture's pixels.
  cairo_translate(cairo, 0, -number * pageHeight);
  cairo_scale(cairo, scale, scale);
  gdk_cairo_set_source_pixbuf(cairo, picture, 0, 0);
  cairo_paint(cairo);
}

}  // namespace

PictureDialogs::State runPrintDialog(std::string_view png, const std::string& pdfPath) {
  GError* error = nullptr;
  // The stream reads `png` in place, without a copy.
  g_autoptr(GInputStream) stream =
      g_memory_input_stream_new_from_data(png.data(), std::ssize(png), nullptr);
  g_autoptr(GdkPixbuf) picture = gdk_pixbuf_new_from_stream(stream, nullptr, &error);
  if (picture == nullptr) return reportFailure(error);

  g_autoptr(GtkPrintOperation) job = gtk_print_operation_new();
  gtk_print_operation_set_job_name(job, "Tovila");
  gtk_print_operation_set_unit(job, GTK_UNIT_POINTS);
  // Puts the choice of paper size and orientation into the print dialog itself.
  gtk_print_operation_set_embed_page_setup(job, TRUE);
  g_signal_connect(job, "begin-print", G_CALLBACK(countPages), picture);
  g_signal_connect(job, "draw-page", G_CALLBACK(drawPage), picture);

  auto action = GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
  if (!pdfPath.empty()) {
    action = GTK_PRINT_OPERATION_ACTION_EXPORT;
    gtk_print_operation_set_export_filename(job, pdfPath.c_str());
  }
  const GtkPrintOperationResult result = gtk_print_operation_run(job, action, nullptr, &error);
  // Tested before the result, since `reportFailure` needs a message to show and also frees the
  // error.
  if (error != nullptr) return reportFailure(error);
  if (result == GTK_PRINT_OPERATION_RESULT_ERROR) return PictureDialogs::State::Failed;
  return result == GTK_PRINT_OPERATION_RESULT_CANCEL ? PictureDialogs::State::Cancelled
                                                     : PictureDialogs::State::Done;
}

}  // namespace tovila
