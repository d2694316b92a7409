/*
 * Keeps GTK's dialogs above the game and tells the player about failures. `keepDialogsAbove` puts
 * a hook on the `realize` signal, and `raiseDialog` then sees each widget that gets its window. It
 * has to be called after GTK has started and before the first dialog is shown, as one realised
 * earlier is missed.
 */
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "platform/desktop/dialogs/Dialogs.h"

namespace tovila {
namespace {

gboolean raiseDialog(GSignalInvocationHint* /*hint*/, guint /*count*/, const GValue* values,
                     gpointer game) {
  auto* widget = static_cast<GtkWidget*>(g_value_get_object(values));
  // A dialog with a parent in this program is left to that parent.
  if (GTK_IS_DIALOG(widget) && gtk_window_get_transient_for(GTK_WINDOW(widget)) == nullptr) {
    gtk_window_set_keep_above(GTK_WINDOW(widget), TRUE);
    if (game != nullptr)
      gdk_window_set_transient_for(gtk_widget_get_window(widget), GDK_WINDOW(game));
  }
  // TRUE keeps the hook; FALSE would remove it after the first widget.
  return TRUE;
}

GdkWindow* foreignWindow([[maybe_unused]] unsigned long id) {
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gdk_display_get_default();
  if (id != 0 && GDK_IS_X11_DISPLAY(display))
    return gdk_x11_window_foreign_new_for_display(display, id);
#endif
  // Without an X11 window to refer to, `raiseDialog` only asks for the dialog to be kept above.
  return nullptr;
}

}  // namespace

void keepDialogsAbove(unsigned long gameWindow) {
  // GTK makes the print dialog out of our sight, so every dialog is caught as it gets its window.
  g_type_class_ref(GTK_TYPE_WIDGET);
  g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, raiseDialog,
                             foreignWindow(gameWindow), nullptr);
}

PictureDialogs::State reportFailure(GError* error) {
  g_printerr("%s\n", error->message);
  // An export runs without starting GTK, so there may be no display and standard error has to do.
  if (gdk_display_get_default() != nullptr) {
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "%s", error->message);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
  }
  g_error_free(error);
  return PictureDialogs::State::Failed;
}

}  // namespace tovila
