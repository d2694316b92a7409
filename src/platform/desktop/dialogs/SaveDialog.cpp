/*
 * Asks for a place with GTK's file chooser and writes the picture there. The path is taken out of
 * the dialog, the dialog is destroyed, and only then does the writing start. A dialog that is
 * closed or refused gives `Cancelled`, while a failed write is shown to the player.
 */
#include <gtk/gtk.h>

#include "platform/desktop/dialogs/Dialogs.h"

namespace tovila {
namespace {

// GTK's own translation of one of its words.
const char* gtkWord(const char* word) { return g_dgettext("gtk30", word); }

}  // namespace

PictureDialogs::State runSaveDialog(std::string_view bytes, const std::string& proposedName) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      proposedName.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, gtkWord("_Cancel"),
      GTK_RESPONSE_CANCEL, gtkWord("_Save"), GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);

  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  // The pictures folder may be unset, which gives null, or set but deleted. The home folder serves
  // for both.
  const bool hasPictures = pictures != nullptr && g_file_test(pictures, G_FILE_TEST_IS_DIR);
  gtk_file_chooser_set_current_folder(chooser, hasPictures ? pictures : g_get_home_dir());
  gtk_file_chooser_set_current_name(chooser, proposedName.c_str());
  // The chooser asks before it accepts the name of an existing file; the write below replaces it
  // without asking.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);

  const bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
  // The chooser is the dialog itself, so this has to come before the dialog is destroyed. A place
  // without a local path also gives null and counts as cancelled.
  g_autofree char* path = accepted ? gtk_file_chooser_get_filename(chooser) : nullptr;
  gtk_widget_destroy(dialog);
  if (path == nullptr) return PictureDialogs::State::Cancelled;

  // GLib writes beside the file and renames, so a full disk leaves an older picture as it was.
  GError* error = nullptr;
  // The user's umask narrows the mode 0666 for a new file.
  if (!g_file_set_contents_full(path, bytes.data(), static_cast<gssize>(bytes.size()),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0666, &error))
    return reportFailure(error);
  return PictureDialogs::State::Done;
}

}  // namespace tovila
