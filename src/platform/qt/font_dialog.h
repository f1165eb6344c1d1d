#pragma once

#include <QDialog>
#include <QFont>
#include <optional>

#include "platform/host.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace qt_host {

/// The font dialog: the faces that draw Japanese in cells, a size in pixels and bold, opened on the font in use and
/// titled as the request says. It offers no size whose cell is larger than the request's largest cell (when that
/// is given), so that the window's fewest cells stay on the screen, nor one whose cell is narrower than its least
/// width (when that is given), so that they show the whole menu bar; the screen comes first.
class FontChooser : public QDialog {
public:
    FontChooser(const QFont& current, const host::FontRequest& request, QWidget* owner);

    /// The font chosen, or nothing when the dialog is cancelled.
    std::optional<QFont> choose();

private:
    QFont chosen() const;
    void offer_fitting_sizes();
    void show_sample();

    host::Extent largest_cell_;
    int least_width_ = 0;
    QListWidget* faces_ = nullptr;
    QSpinBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QLabel* sample_ = nullptr;
};

} // namespace qt_host
