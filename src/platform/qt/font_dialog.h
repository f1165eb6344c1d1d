#pragma once

#include <QDialog>
#include <QFont>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace qt_host {

/// The font dialog: the faces that draw Japanese in cells, a size in pixels and bold, opened on the font in use.
class FontChooser : public QDialog {
public:
    FontChooser(const QFont& current, QWidget* owner);

    /// The font chosen, or nothing when the dialog is cancelled.
    std::optional<QFont> choose();

private:
    QFont chosen() const;
    void show_sample();

    QListWidget* faces_ = nullptr;
    QSpinBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QLabel* sample_ = nullptr;
};

} // namespace qt_host
