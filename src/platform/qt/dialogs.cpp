// The open and save dialogs and the message box.

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>

#include "platform/qt/host_text.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/windows.h"

namespace qt_host {
namespace {

QString file_filter(const host::FileDialog& dialog) {
    QString name = from_game(dialog.filter_name);
    if (const auto bracket = name.indexOf(" ("); bracket >= 0) name.truncate(bracket);
    return name + " (" + from_game(dialog.pattern) + ")";
}

/// The toolkit's own dialog, since the desktop's would speak the desktop's language; the columns of its list are
/// as wide as what they show, so that a date written the Japanese way is never cut short. The chosen file, if any.
std::optional<std::string> run_file_dialog(QFileDialog& chooser) {
    chooser.setOptions(QFileDialog::DontUseNativeDialog);
    for (QHeaderView* header : chooser.findChildren<QHeaderView*>()) {
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    return host_path(chooser.selectedFiles().front());
}

QString start_path(const host::FileDialog& dialog) {
    if (!dialog.file.empty()) return from_host_path(dialog.file);
    return from_host_path(dialog.folder);
}

} // namespace

std::optional<std::string> QtHost::open_file(const host::FileDialog& dialog) {
    QFileDialog chooser(main_, from_game(dialog.title), start_path(dialog), file_filter(dialog));
    chooser.setFileMode(QFileDialog::ExistingFile);
    return run_file_dialog(chooser);
}

std::optional<std::string> QtHost::save_file(const host::FileDialog& dialog) {
    QFileDialog chooser(main_, from_game(dialog.title), start_path(dialog), file_filter(dialog));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(from_game(dialog.default_suffix));
    return run_file_dialog(chooser);
}

void QtHost::message_box(std::string_view caption, std::string_view text, bool owned) {
    QMessageBox::warning(owned ? main_ : nullptr, from_game(caption), from_game(text));
}

} // namespace qt_host
